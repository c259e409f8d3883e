// The condition record of form fields: defaults, copies, action texts, the
// archive layout against a hand encoder that knows only the documented item
// layout, list reading, damaged input, and the helpers for range values and
// choice lists.

#include "records/Condition.h"

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <memory>
#include <ostream>
#include <vector>

#include "support/ArchiveEncoder.h"
#include "support/WrittenBytes.h"
#include "util/Serialize.h"

inline void PrintTo(const wxString& s, std::ostream* os) { *os << '"' << s.utf8_string() << '"'; }

namespace {

using loomtest::StreamBytes;
using loomtest::Written;

using Bytes = std::vector<unsigned char>;

// The archive encoder with the condition record's fields in their order.
struct Encoder : loomtest::ArchiveEncoder {
  void Condition(const std::u16string& cond, int action, const std::u16string& target,
                 const std::u16string& expr, const std::u16string& value) {
    Str(cond);
    Int(action);
    Str(target);
    Str(expr);
    Str(value);
  }
};

CCondition Make(const wxString& cond, int action, const wxString& target, const wxString& expr,
                const wxString& value) {
  CCondition c;
  c.m_condition = cond;
  c.m_action = action;
  c.m_target = target;
  c.m_expression = expr;
  c.m_value = value;
  return c;
}

TEST(Condition, DefaultsCopiesAndRegistration) {
  const CCondition c;
  EXPECT_TRUE(c.m_condition.empty());
  EXPECT_EQ(c.m_action, kConditionShow);
  EXPECT_TRUE(c.m_target.empty() && c.m_expression.empty() && c.m_value.empty());

  std::unique_ptr<wxObject> obj(wxCreateDynamicObject("CCondition"));
  ASSERT_NE(wxDynamicCast(obj.get(), CCondition), nullptr);
  EXPECT_EQ(*wxDynamicCast(obj.get(), CCondition), c);

  CCondition a = Make("range", 4, "Total", "[a]*2", "1|10");
  CCondition b(a);
  EXPECT_EQ(a, b);
  CCondition& self = a;
  a = self;
  EXPECT_EQ(a, b);
  CCondition d;
  d = a;
  EXPECT_EQ(d, b);
  d.m_value = "x";
  EXPECT_NE(d, b);
}

TEST(Condition, ActionTexts) {
  const char* const texts[] = {"Show",       "Hide",           "Enable",      "Disable",  "Calculate",
                               "JavaScript", "Trigger Change", "Set Choices", "Set Class"};
  for (int kind = 0; kind < kConditionActionCount; ++kind) {
    CCondition c;
    c.m_action = kind;
    EXPECT_EQ(c.GetActionText(), texts[kind]) << kind;
  }
  for (int kind : {-1, 9, 1000}) {
    CCondition c;
    c.m_action = kind;
    EXPECT_TRUE(c.GetActionText().empty()) << kind;
  }
}

TEST(Condition, LayoutMatchesIndependentEncoder) {
  // A default record: four empty strings around the action 0.
  {
    Encoder e;
    e.Condition(u"", 0, u"", u"", u"");
    CCondition c;
    EXPECT_EQ(Written([&](wxSerialize& ar) { EXPECT_TRUE(c.Serialize(ar)); }), e.b);
  }
  // A list: count, then the records in order; a character outside the BMP
  // takes two units.
  CConditionList list = {
      Make("equal to (choice)", 0, "Panel1", "", "Yes"),
      Make("range", 4, "Total", "[Price]*[Qty]", "1|10"),
      Make(wxString::FromUTF8("change"), 7, "Combo2", wxString::FromUTF8("a, b=2, \xC3\xBC"), ""),
      Make("else", 99, "", "alert('x')", wxString::FromUTF8("\xF0\x9F\x98\x80")),
  };
  Encoder e;
  e.Int(4);
  e.Condition(u"equal to (choice)", 0, u"Panel1", u"", u"Yes");
  e.Condition(u"range", 4, u"Total", u"[Price]*[Qty]", u"1|10");
  e.Condition(u"change", 7, u"Combo2", u"a, b=2, \u00FC", u"");
  e.Condition(u"else", 99, u"", u"alert('x')", u"\U0001F600");
  const Bytes written = Written([&](wxSerialize& ar) { EXPECT_TRUE(SerializeConditionList(ar, list)); });
  EXPECT_EQ(written, e.b);

  // And it reads back equal, appended to what the list held.
  wxMemoryInputStream in(e.b.data(), e.b.size());
  wxSerialize ar(in);
  CConditionList read = {Make("checked", 1, "Old", "", "")};
  EXPECT_TRUE(SerializeConditionList(ar, read));
  ASSERT_EQ(read.size(), 5u);
  EXPECT_EQ(read[0].m_target, "Old");
  for (size_t i = 0; i < list.size(); ++i) EXPECT_EQ(read[i + 1], list[i]) << i;
}

TEST(Condition, EmptyListIsTheCountOnly) {
  CConditionList none;
  Encoder e;
  e.Int(0);
  EXPECT_EQ(Written([&](wxSerialize& ar) { EXPECT_TRUE(SerializeConditionList(ar, none)); }), e.b);
}

TEST(Condition, DamagedInputFailsCleanly) {
  wxLogNull quiet;
  Encoder e;
  e.Int(2);
  e.Condition(u"equal to", 2, u"Edit1", u"", u"abc");
  e.Condition(u"is empty", 3, u"Edit2", u"", u"");
  // Every cut: the list holds only whole records, the call fails.
  for (size_t cut = 8; cut < e.b.size(); ++cut) {
    wxMemoryInputStream in(e.b.data(), cut);
    wxSerialize ar(in);
    CConditionList list;
    EXPECT_FALSE(SerializeConditionList(ar, list)) << cut;
    EXPECT_LE(list.size(), 1u);
    if (list.size() == 1) {
      EXPECT_EQ(list[0], Make("equal to", 2, "Edit1", "", "abc"));
    }
  }
  // A huge count with few records: fails at the first missing one.
  {
    Encoder h;
    h.Int(0x7FFFFFFF);
    h.Condition(u"checked", 0, u"A", u"", u"");
    wxMemoryInputStream in(h.b.data(), h.b.size());
    wxSerialize ar(in);
    CConditionList list;
    EXPECT_FALSE(SerializeConditionList(ar, list));
    EXPECT_EQ(list.size(), 1u);
  }
  // A negative count reads nothing.
  {
    Encoder h;
    h.Int(-3);
    wxMemoryInputStream in(h.b.data(), h.b.size());
    wxSerialize ar(in);
    CConditionList list;
    EXPECT_FALSE(SerializeConditionList(ar, list));
    EXPECT_TRUE(list.empty());
  }
  // An object marker where a field should be: the read stops there and the
  // fields after it keep their defaults.
  {
    Encoder h;
    h.Str(u"checked");
    h.Int(5);
    h.b.push_back('>');
    wxMemoryInputStream in(h.b.data(), h.b.size());
    wxSerialize ar(in);
    CCondition c;
    EXPECT_FALSE(c.Serialize(ar));
    EXPECT_EQ(c.m_condition, "checked");
    EXPECT_EQ(c.m_action, 5);
    EXPECT_TRUE(c.m_target.empty() && c.m_expression.empty() && c.m_value.empty());
  }
  // A wrong tag (an int where the condition name belongs).
  {
    Encoder h;
    h.Int(1);
    wxMemoryInputStream in(h.b.data(), h.b.size());
    wxSerialize ar(in);
    CCondition c;
    EXPECT_FALSE(c.Serialize(ar));
    EXPECT_EQ(c, CCondition());
  }
}

TEST(Condition, RangeValues) {
  struct Case {
    const char* value;
    const char* minimum;
    const char* maximum;
  } cases[] = {
      {"1|10", "1", "10"}, {"5", "5", ""}, {"", "", ""}, {"|7", "", "7"}, {"1|2|3", "1", "2|3"},
  };
  for (const Case& c : cases) {
    wxString lo = "junk", hi = "junk";
    SplitConditionRange(c.value, lo, hi);
    EXPECT_EQ(lo, c.minimum) << c.value;
    EXPECT_EQ(hi, c.maximum) << c.value;
  }
}

TEST(Condition, ChoiceLists) {
  const auto choices = ParseConditionChoices(" Red , 'Blue'=b2 ,Green = g ");
  ASSERT_EQ(choices.size(), 3u);
  EXPECT_EQ(choices[0].text, "Red");
  EXPECT_EQ(choices[0].value, "Red");
  EXPECT_EQ(choices[1].text, "Blue");
  EXPECT_EQ(choices[1].value, "b2");
  EXPECT_EQ(choices[2].text, "Green");
  EXPECT_EQ(choices[2].value, "g");
  EXPECT_TRUE(ParseConditionChoices("").empty());
}

}  // namespace
