#pragma once
// Records with named, typed fields (AttrNode) and stacks of them (AttrStack),
// as used for the undo and redo history. Nodes are values: copying one copies
// all of its fields.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

enum class AttrType { Int, Double, Text, Bytes };

class AttrNode {
public:
    // Adding a name that is already there replaces its value and type in place.
    void addInt(std::string_view name, int value);
    void addDouble(std::string_view name, double value);
    void addText(std::string_view name, std::string value);
    void addBytes(std::string_view name, std::string bytes);

    // nullopt only when the field is missing; an empty text or byte block is
    // returned as such. Int and Double fields are both numbers: getDouble reads
    // an Int field, getInt truncates a Double field toward zero (saturated).
    // Text and Bytes fields are both byte strings and read through either
    // getter. Reading a number as bytes or bytes as a number is a type error
    // and fatal.
    std::optional<int> getInt(std::string_view name) const;
    std::optional<double> getDouble(std::string_view name) const;
    std::optional<std::string> getText(std::string_view name) const;
    std::optional<std::string> getBytes(std::string_view name) const;

    bool has(std::string_view name) const { return find(name) != nullptr; }
    std::optional<AttrType> typeOf(std::string_view name) const;
    // Field names in the order they were first added.
    std::vector<std::string> names() const;
    int fieldCount() const { return static_cast<int>(fields_.size()); }
    bool operator==(const AttrNode&) const = default;

private:
    struct Field {
        std::string name;
        AttrType type;
        std::variant<int, double, std::string> value;
        bool operator==(const Field&) const = default;
    };
    const Field* find(std::string_view name) const;
    void set(std::string_view name, AttrType type, std::variant<int, double, std::string> value);

    std::vector<Field> fields_;
};

class AttrStack {
public:
    // Stores a copy: later changes of node do not reach the stack.
    void push(const AttrNode& node) { nodes_.push_back(node); }
    // Moves the top node out; nullopt when the stack is empty.
    std::optional<AttrNode> pop();
    int count() const { return static_cast<int>(nodes_.size()); }
    bool empty() const { return nodes_.empty(); }
    void clear() { nodes_.clear(); }
    // Replaces this stack's contents by copies of other's nodes.
    void copyFrom(const AttrStack& other) {
        if (this != &other) nodes_ = other.nodes_;
    }

private:
    std::vector<AttrNode> nodes_; // bottom first
};

} // namespace platform
