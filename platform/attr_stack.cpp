/*
 * Fields live in a vector searched by name, so each add or read scans it in turn, and set keeps a
 * replaced field in its first slot. Every getter goes through find and checks the stored AttrType
 * before taking the value out of the variant. A read across kinds stops the program through
 * TypeError, naming the field and both types. The stack is a vector of whole nodes whose top is
 * the back element.
 */
#include "platform/attr_stack.h"

#include "platform/fatal.h"
#include "platform/number.h"

namespace platform {
namespace {

// The return after the switch covers a value outside the four enumerators; the name only feeds the
// fatal message.
const char* TypeName(AttrType type) {
    switch (type) {
    case AttrType::Int:
        return "int";
    case AttrType::Double:
        return "double";
    case AttrType::Text:
        return "text";
    case AttrType::Bytes:
        return "bytes";
    }
    return "?";
}

// For a Text field "Title" read by getInt the message is: Field "Title" holds text, read as int.
[[noreturn]] void TypeError(std::string_view name, AttrType stored, const char* wanted) {
    FatalError("Field \"" + std::string(name) + "\" holds " + TypeName(stored) + ", read as " + wanted);
}

bool IsNumber(AttrType t) {
    return t == AttrType::Int || t == AttrType::Double;
}

} // namespace

// A replacement may change the field's kind, for example Int to Text, and later getters follow the
// new type.
void AttrNode::set(std::string_view name, AttrType type, std::variant<int, double, std::string> value) {
    for (Field& f : fields_) {
        if (f.name == name) {
            f.type = type;
            f.value = std::move(value);
            return;
        }
    }
    fields_.push_back(Field{std::string(name), type, std::move(value)});
}

void AttrNode::addInt(std::string_view name, int value) {
    set(name, AttrType::Int, value);
}
void AttrNode::addDouble(std::string_view name, double value) {
    set(name, AttrType::Double, value);
}
void AttrNode::addText(std::string_view name, std::string value) {
    set(name, AttrType::Text, std::move(value));
}
void AttrNode::addBytes(std::string_view name, std::string bytes) {
    set(name, AttrType::Bytes, std::move(bytes));
}

const AttrNode::Field* AttrNode::find(std::string_view name) const {
    for (const Field& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

std::optional<int> AttrNode::getInt(std::string_view name) const {
    const Field* f = find(name);
    if (!f) return std::nullopt;
    // The type check must come before std::get, which would throw on the wrong alternative.
    if (!IsNumber(f->type)) TypeError(name, f->type, "int");
    if (f->type == AttrType::Int) return std::get<int>(f->value);
    // 2.9 gives 2 and -2.9 gives -2.
    return TruncateToInt(std::get<double>(f->value));
}

std::optional<double> AttrNode::getDouble(std::string_view name) const {
    const Field* f = find(name);
    if (!f) return std::nullopt;
    if (!IsNumber(f->type)) TypeError(name, f->type, "double");
    if (f->type == AttrType::Int) return static_cast<double>(std::get<int>(f->value));
    return std::get<double>(f->value);
}

std::optional<std::string> AttrNode::getText(std::string_view name) const {
    const Field* f = find(name);
    if (!f) return std::nullopt;
    // Any non-number type is Text or Bytes, and both store a std::string, so the get below
    // matches.
    if (IsNumber(f->type)) TypeError(name, f->type, "text");
    return std::get<std::string>(f->value);
}

std::optional<std::string> AttrNode::getBytes(std::string_view name) const {
    const Field* f = find(name);
    if (!f) return std::nullopt;
    if (IsNumber(f->type)) TypeError(name, f->type, "bytes");
    return std::get<std::string>(f->value);
}

std::optional<AttrType> AttrNode::typeOf(std::string_view name) const {
    const Field* f = find(name);
    if (!f) return std::nullopt;
    return f->type;
}

std::vector<std::string> AttrNode::names() const {
    std::vector<std::string> out;
    out.reserve(fields_.size());
    for (const Field& f : fields_) out.push_back(f.name);
    return out;
}

std::optional<AttrNode> AttrStack::pop() {
    if (nodes_.empty()) return std::nullopt;
    // The node is moved out before pop_back, so its fields are not copied; pop_back only destroys
    // the emptied shell.
    AttrNode top = std::move(nodes_.back());
    nodes_.pop_back();
    return top;
}

} // namespace platform
