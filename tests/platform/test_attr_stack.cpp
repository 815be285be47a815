// Node records with named typed fields, and stacks of them.
#include "platform/attr_stack.h"

#include "tests/support/fatal_errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::AttrNode;
using platform::AttrStack;
using platform::AttrType;

using qfdtest::FatalCalled;
using AttrTest = qfdtest::FatalErrorTest;

// An undo record as the undo module builds it.
AttrNode UndoRecord(int row, int column, const std::string& content, int kind) {
    // Adds six fields in a fixed order, with the row and column counts left at 0.
    AttrNode n;
    n.addInt("开始行", row);
    n.addInt("开始列", column);
    n.addInt("行数量", 0);
    n.addInt("列数量", 0);
    n.addBytes("数据内容", content);
    n.addInt("标志性", kind);
    return n;
}

TEST_F(AttrTest, FieldsKeepOrderTypeAndValue) {
    // The content is built with its length, 3, so the NUL inside is kept. Reading it back whole
    // shows bytes are not cut at a NUL.
    const AttrNode n = UndoRecord(9, 12, std::string("3\0x", 3), 1);
    // Names come back in the order they were added.
    EXPECT_EQ(n.names(),
              (std::vector<std::string>{"开始行", "开始列", "行数量", "列数量", "数据内容", "标志性"}));
    EXPECT_EQ(n.fieldCount(), 6);
    EXPECT_EQ(n.getInt("开始行"), 9);
    EXPECT_EQ(n.getDouble("开始列"), 12.0); // an int field reads as a number
    EXPECT_EQ(n.getBytes("数据内容"), std::string("3\0x", 3));
    EXPECT_EQ(n.typeOf("数据内容"), AttrType::Bytes);
    EXPECT_EQ(n.typeOf("标志性"), AttrType::Int);
}

// An empty value is still present. Only a missing name reads as std::nullopt, for every getter and
// for typeOf.
TEST_F(AttrTest, MissingFieldIsDistinctFromEmptyOne) {
    AttrNode n;
    n.addBytes("empty", "");
    n.addText("blank", "");
    EXPECT_EQ(n.getBytes("empty"), std::string());
    EXPECT_EQ(n.getText("blank"), std::string());
    EXPECT_EQ(n.getBytes("missing"), std::nullopt);
    EXPECT_EQ(n.getText("missing"), std::nullopt);
    EXPECT_EQ(n.getInt("missing"), std::nullopt);
    EXPECT_EQ(n.getDouble("missing"), std::nullopt);
    EXPECT_EQ(n.typeOf("missing"), std::nullopt);
    EXPECT_TRUE(n.has("empty"));
    EXPECT_FALSE(n.has("missing"));
}

// Text and bytes read as each other unchanged, and a double also reads as an int.
TEST_F(AttrTest, ConversionsBetweenRelatedTypes) {
    AttrNode n;
    n.addDouble("d", -7.9);
    n.addText("t", "文本");
    n.addBytes("b", "字节");
    EXPECT_EQ(n.getInt("d"), -7); // truncated toward zero
    EXPECT_EQ(n.getDouble("d"), -7.9);
    EXPECT_EQ(n.getBytes("t"), "文本");
    EXPECT_EQ(n.getText("b"), "字节");
}

// A fatal error reaches the test as a FatalCalled exception. The first message must name the field
// in quotes.
TEST_F(AttrTest, ReadingAgainstTheTypeIsFatal) {
    AttrNode n;
    n.addInt("i", 1);
    n.addText("t", "x");
    try {
        (void)n.getBytes("i");
        FAIL() << "no fatal error";
    } catch (const FatalCalled& f) {
        EXPECT_NE(f.message.find("\"i\""), std::string::npos) << f.message;
    }
    // Every other mismatch between the int and text fields is fatal too.
    EXPECT_THROW((void)n.getText("i"), FatalCalled);
    EXPECT_THROW((void)n.getInt("t"), FatalCalled);
    EXPECT_THROW((void)n.getDouble("t"), FatalCalled);
}

TEST_F(AttrTest, AddingAnExistingNameReplacesItInPlace) {
    AttrNode n;
    n.addInt("a", 1);
    n.addInt("b", 2);
    // Adding an existing name keeps its position but replaces both type and value.
    n.addText("a", "now text");
    EXPECT_EQ(n.names(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(n.typeOf("a"), AttrType::Text);
    EXPECT_EQ(n.getText("a"), "now text");
}

TEST_F(AttrTest, StackPushCopiesAndPopMovesOutInLifoOrder) {
    AttrStack stack;
    EXPECT_EQ(stack.count(), 0);
    // Popping an empty stack gives std::nullopt rather than failing.
    EXPECT_EQ(stack.pop(), std::nullopt);

    AttrNode n = UndoRecord(7, 8, "3", 1);
    stack.push(n);
    // Changing n after the push does not reach the stored copy: the popped record still holds 3.
    n.addBytes("数据内容", "changed after the push");
    stack.push(UndoRecord(8, 9, "", 1));
    EXPECT_EQ(stack.count(), 2);

    // The last record pushed comes off first: the 8,9 record with empty content.
    std::optional<AttrNode> top = stack.pop();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->getInt("开始行"), 8);
    EXPECT_EQ(top->getBytes("数据内容"), "");
    top = stack.pop();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->getBytes("数据内容"), "3");
    EXPECT_EQ(stack.count(), 0);
    EXPECT_EQ(stack.pop(), std::nullopt);
}

TEST_F(AttrTest, CopyFromIsDeepAndClearEmpties) {
    AttrStack start;
    start.push(UndoRecord(7, 7, "a", 1));
    start.push(UndoRecord(8, 8, "b", 1));

    AttrStack copy;
    copy.push(UndoRecord(1, 1, "dropped", 1));
    // copyFrom drops the record copy held and takes both records of start.
    copy.copyFrom(start);
    EXPECT_EQ(copy.count(), 2);
    (void)copy.pop();
    copy.push(UndoRecord(9, 9, "c", 1));

    // After copy was popped and pushed, start still has both records with b on top, so the two
    // stacks share nothing.
    EXPECT_EQ(start.count(), 2);
    std::optional<AttrNode> top = start.pop();
    ASSERT_TRUE(top);
    EXPECT_EQ(top->getBytes("数据内容"), "b");

    copy.copyFrom(copy); // copying a stack onto itself keeps it
    EXPECT_EQ(copy.count(), 2);
    // clear leaves an empty stack that pops std::nullopt.
    copy.clear();
    EXPECT_EQ(copy.count(), 0);
    EXPECT_EQ(copy.pop(), std::nullopt);
}

} // namespace
