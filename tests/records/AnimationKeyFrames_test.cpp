// Key-frame sets and frames: defaults, copies, the frame's archive layout
// against the independent encoder's fixture, the whole-number reader, and the
// exact text of the "@keyframes" rule with its transform writers.

#include "records/AnimationKeyFrames.h"

#include <gtest/gtest.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <climits>
#include <memory>
#include <ostream>
#include <vector>

#include "support/TestHelpers.h"
#include "util/Serialize.h"

inline void PrintTo(const wxString& s, std::ostream* os) { *os << '"' << s.utf8_string() << '"'; }

namespace {

using Bytes = std::vector<unsigned char>;

Bytes StreamBytes(const wxMemoryOutputStream& out) {
  Bytes b(out.GetLength());
  if (!b.empty()) out.CopyTo(b.data(), b.size());
  return b;
}

template <typename F>
Bytes Written(F fill) {
  wxMemoryOutputStream out;
  {
    wxSerialize ar(out);
    fill(ar);
    EXPECT_TRUE(ar.IsOk());
  }
  return StreamBytes(out);
}

CAnimationKeyFrame Frame(int position, const wxString& property, const wxString& value,
                         const wxString& reserved = "") {
  CAnimationKeyFrame f(position, property, value);
  f.m_reserved = reserved;
  return f;
}

// The frames of keyframe_records.bin.
std::vector<CAnimationKeyFrame> ExpectedFrames() {
  return {Frame(0, "all", ""), Frame(50, "transform", "45,1.0,1.0,0,0,10,5em", "kept"),
          Frame(-3, "background-color", "#FF0000", wxString::FromUTF8("\xC3\xA9|\xF0\x9F\x98\x80"))};
}

CAnimationKeyFrames Set(const wxString& name, std::vector<CAnimationKeyFrame> frames) {
  CAnimationKeyFrames set;
  set.m_name = name;
  set.m_frames = std::move(frames);
  return set;
}

// The "@keyframes" lines of a set, joined.
wxString Rule(const wxString& name, std::initializer_list<const char*> lines) {
  wxString text = "@keyframes " + name + "\r\n{\r\n";
  for (const char* line : lines) text << "   " << line << "\r\n";
  return text + "}\r\n";
}

// The declaration of one frame written with fresh flags.
wxString Declaration(const wxString& property, const wxString& value) {
  CKeyframeTransformFlags flags;
  return CAnimationKeyFrames::GetFrameDeclaration(Frame(0, property, value), flags);
}

TEST(AnimationKeyFrames, DefaultsAndFactories) {
  const CAnimationKeyFrame f;
  EXPECT_EQ(f.m_position, 0);
  EXPECT_EQ(f.m_property, "all");
  EXPECT_EQ(f.m_value, "");
  EXPECT_EQ(f.m_reserved, "");
  const CAnimationKeyFrames set;
  EXPECT_EQ(set.m_name, "Name");
  EXPECT_EQ(set.m_alias, "");
  EXPECT_TRUE(set.m_frames.empty());

  std::unique_ptr<wxObject> frame(wxCreateDynamicObject("CAnimationKeyFrame"));
  ASSERT_NE(wxDynamicCast(frame.get(), CAnimationKeyFrame), nullptr);
  EXPECT_EQ(*wxDynamicCast(frame.get(), CAnimationKeyFrame), f);
  std::unique_ptr<wxObject> frames(wxCreateDynamicObject("CAnimationKeyFrames"));
  ASSERT_NE(wxDynamicCast(frames.get(), CAnimationKeyFrames), nullptr);
  EXPECT_EQ(*wxDynamicCast(frames.get(), CAnimationKeyFrames), set);
}

TEST(AnimationKeyFrames, CopiesAreIndependent) {
  CAnimationKeyFrames source = Set("fade", ExpectedFrames());
  source.m_alias = "Fade";
  CAnimationKeyFrames copy(source);
  EXPECT_EQ(copy, source);
  copy.m_frames[1].m_value = "changed";
  copy.m_frames.pop_back();
  EXPECT_EQ(source.m_frames.size(), 3u);
  EXPECT_EQ(source.m_frames[1].m_value, "45,1.0,1.0,0,0,10,5em");
  EXPECT_EQ(source.m_frames[2].m_reserved, ExpectedFrames()[2].m_reserved);

  CAnimationKeyFrames assigned = Set("other", {Frame(1, "a", "b")});
  assigned = source;
  EXPECT_EQ(assigned, source);
  CAnimationKeyFrames& ref = assigned;
  assigned = ref;
  EXPECT_EQ(assigned, source);

  CAnimationKeyFrame frame = ExpectedFrames()[2];
  CAnimationKeyFrame frameCopy(frame);
  EXPECT_EQ(frameCopy, frame);
  CAnimationKeyFrame& frameRef = frameCopy;
  frameCopy = frameRef;
  EXPECT_EQ(frameCopy, frame);
}

TEST(AnimationKeyFrames, FrameLayoutMatchesTheIndependentEncoder) {
  const Bytes fixture = loomtest::ReadBytes(loomtest::DataPath("records/animations/keyframe_records.bin"));
  ASSERT_FALSE(fixture.empty());
  std::vector<CAnimationKeyFrame> frames = ExpectedFrames();
  const Bytes written = Written([&](wxSerialize& ar) {
    for (CAnimationKeyFrame& f : frames) EXPECT_TRUE(f.Serialize(ar));
    ar.WriteInt(0x5A5A);
  });
  EXPECT_EQ(written, fixture);

  wxMemoryInputStream in(fixture.data(), fixture.size());
  wxSerialize ar(in);
  for (const CAnimationKeyFrame& expected : ExpectedFrames()) {
    CAnimationKeyFrame f;
    ASSERT_TRUE(f.Serialize(ar));
    EXPECT_EQ(f, expected);
  }
  int tail = 0;
  EXPECT_TRUE(ar.ReadInt(tail));
  EXPECT_EQ(tail, 0x5A5A);
}

TEST(AnimationKeyFrames, CutFrameFailsCleanly) {
  wxLogNull quiet;
  const Bytes full = loomtest::ReadBytes(loomtest::DataPath("records/animations/keyframe_records.bin"));
  // The second frame starts after the header and the first frame (6 + 3 * 5
  // + 3 units of "all").
  const size_t second = 8 + 6 + 5 + 6 + 5 + 5;
  for (size_t cut = second; cut < full.size() - 6; ++cut) {
    SCOPED_TRACE(cut);
    Bytes bytes(full.begin(), full.begin() + 8);
    bytes.insert(bytes.end(), full.begin() + second, full.begin() + cut);
    wxMemoryInputStream in(bytes.data(), bytes.size());
    wxSerialize ar(in);
    CAnimationKeyFrame f;
    const bool ok = f.Serialize(ar);
    // Only a cut after the whole second frame reads it.
    const CAnimationKeyFrame expected = ExpectedFrames()[1];
    if (ok) {
      EXPECT_EQ(f, expected);
    } else {
      EXPECT_TRUE(f.m_position == 0 || f.m_position == 50);
      EXPECT_TRUE(f.m_reserved.empty());
    }
  }
}

TEST(AnimationKeyFrames, ReadWholeNumber) {
  const struct {
    const char* text;
    int value;
  } cases[] = {{"45", 45},
               {"12.5", 12},
               {"-30", -30},
               {"+7x", 7},
               {"", 0},
               {"abc", 0},
               {"-", 0},
               {" 15", 15},
               {"1e3", 1},
               {"0x10", 0},
               {"99999999999", INT_MAX},
               {"-99999999999", INT_MIN},
               {"-2147483648", INT_MIN},
               {"2147483647", INT_MAX},
               {"--5", 0}};
  for (const auto& c : cases) EXPECT_EQ(CAnimationKeyFrame::ReadWholeNumber(c.text), c.value) << c.text;
}

TEST(AnimationKeyFrames, AnimatableKinds) {
  const struct {
    const char* property;
    EAnimatableKind kind;
  } cases[] = {{"transform", kAnimatableTransform2d},
               {"transform-3d", kAnimatableTransform3d},
               {"Transform", kAnimatableText},
               {"transform-origin", kAnimatableText},
               {"color", kAnimatableColour},
               {"border-top-color", kAnimatableColour},
               {"background-Color", kAnimatableText},
               {"opacity", kAnimatableText},
               {"filter", kAnimatableText}};
  for (const auto& c : cases) EXPECT_EQ(GetAnimatableKind(c.property), c.kind) << c.property;
}

TEST(AnimationKeyFrames, FadeRule) {
  const CAnimationKeyFrames fade = Set("fade", {Frame(0, "opacity", "0"), Frame(100, "opacity", "1")});
  EXPECT_EQ(fade.GetKeyframesCss(),
            "@keyframes fade\r\n{\r\n   0% { opacity: 0;  }\r\n   100% { opacity: 1;  }\r\n}\r\n");
  EXPECT_EQ(fade.GetCss(), fade.GetKeyframesCss());
  EXPECT_EQ(Set("empty", {}).GetKeyframesCss(), "@keyframes empty\r\n{\r\n}\r\n");
  // The name is written unchanged.
  EXPECT_EQ(Set("a b", {}).GetKeyframesCss(), "@keyframes a b\r\n{\r\n}\r\n");
}

TEST(AnimationKeyFrames, OnlyAdjacentFramesOfOnePositionMerge) {
  const CAnimationKeyFrames merged =
      Set("m", {Frame(50, "opacity", "0.5"), Frame(50, "left", "10"), Frame(50, "top", "2em")});
  EXPECT_EQ(merged.GetKeyframesCss(), Rule("m", {"50% { opacity: 0.5; left: 10px; top: 2em;  }"}));
  const CAnimationKeyFrames apart =
      Set("a", {Frame(50, "opacity", "0.5"), Frame(0, "opacity", "1"), Frame(50, "left", "10")});
  EXPECT_EQ(apart.GetKeyframesCss(),
            Rule("a", {"50% { opacity: 0.5;  }", "0% { opacity: 1;  }", "50% { left: 10px;  }"}));
  // Positions are written as they are, unclamped.
  EXPECT_EQ(Set("n", {Frame(-5, "opacity", "1")}).GetKeyframesCss(), Rule("n", {"-5% { opacity: 1;  }"}));
}

TEST(AnimationKeyFrames, PlainDeclarationsAndThePixelRule) {
  const struct {
    const char* property;
    const char* value;
    const char* css;
  } cases[] = {
      {"width", "50%", "width: 50%"},
      {"width", "120", "width: 120px"},
      {"font-size", "24", "font-size: 24px"},
      {"letter-spacing", "2em", "letter-spacing: 2em"},
      {"opacity", "0.5", "opacity: 0.5"},
      {"border-top-color", "#FF0000", "border-top-color: #FF0000"},
      {"border-top-color", "10", "border-top-color: 10"},
      {"max-height", "-3.5", "max-height: -3.5px"},
      {"border-spacing", "10 20", "border-spacing: 10 20px"},
      {"line-height", "24", "line-height: 24px"},  // "height" anywhere in the name
      {"z-index", "3", "z-index: 3"},
      {"text-indent", "12pt", "text-indent: 12pt"},
      {"margin-left", "1rem", "margin-left: 1rem"},
      {"background-size", "cover", "background-size: cover"},
      {"Width", "10", "Width: 10"},  // the words are case-sensitive
      // Values that do not end in a number get no "px" glued to them.
      {"width", "auto", "width: auto"},
      {"height", "10vh", "height: 10vh"},
      {"width", "calc(100vw - 4)", "width: calc(100vw - 4)"},
      {"width", "", "width: "},
      {"box-shadow", "2px 2px #000", "box-shadow: 2px 2px #000"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Declaration(c.property, c.value), c.css) << c.property << " " << c.value;
}

TEST(AnimationKeyFrames, Transform2d) {
  const struct {
    const char* value;
    const char* css;
  } cases[] = {
      {"45,1.0,1.0,0,0,0,0", "transform: rotate(45deg) "},
      {"0,1.0,1.0,0,0,10,5em", "transform: translate(10px,5em) rotate(0deg) "},
      {"12.5,2.0,0.5,10,-20,0,0", "transform: rotate(12deg) scale(2.0,0.5) skewX(10deg) skewY(-20deg)"},
      {"0,1,1.0,0,0,0px,0", "transform: translate(0px,0px) rotate(0deg) scale(1,1.0) "},
      {"-30", "transform: rotate(-30deg) "},
      // Empty fields stand for the identity values, never "translate(px,px)".
      {"45,,,0,0,,", "transform: rotate(45deg) "},
      {"", "transform: rotate(0deg) "},
      {"0,1.0,1.0,0,0,,7", "transform: translate(0px,7px) rotate(0deg) "},
  };
  for (const auto& c : cases) EXPECT_EQ(Declaration("transform", c.value), c.css) << c.value;
}

TEST(AnimationKeyFrames, Transform3d) {
  const struct {
    const char* value;
    const char* css;
  } cases[] = {
      {"0,0,90,1.0,1.0,1.0,0,0,0,", "transform: rotateX(0deg) rotateZ(90deg) "},
      {"30,30,0,1.0,1.0,1.0,0,0,0,", "transform: rotateX(30deg) rotateY(30deg) "},
      {"0,0,0,1.0,1.0,1.0,0,0,0,500", "transform: perspective(500px) rotateX(0deg) "},
      {"0,0,0,1.0,1.0,1.0,0,0,0,20em", "transform: perspective(20em) rotateX(0deg) "},
      {"0,0,0,1.0,2,1.0,0,0,5%,", "transform: translate3d(0px,0px,5%) rotateX(0deg) scale3d(1.0,2,1.0) "},
      {"0,0,0,,,,,,,", "transform: rotateX(0deg) "},
  };
  for (const auto& c : cases) EXPECT_EQ(Declaration("transform-3d", c.value), c.css) << c.value;
}

TEST(AnimationKeyFrames, TransformFunctionsCarryOnWithinOneRule) {
  const CAnimationKeyFrames twoD =
      Set("t", {Frame(0, "transform", "0,2.0,2.0,0,0,0,0"), Frame(50, "opacity", "1"),
                Frame(100, "transform", "45,1.0,1.0,0,0,0,0")});
  EXPECT_EQ(twoD.GetKeyframesCss(),
            Rule("t", {"0% { transform: rotate(0deg) scale(2.0,2.0) ;  }", "50% { opacity: 1;  }",
                       "100% { transform: rotate(45deg) scale(1.0,1.0) ;  }"}));

  // Translate and scale are shared by 2D and 3D frames; each rule starts
  // afresh.
  const CAnimationKeyFrames mixed = Set("m", {Frame(0, "transform", "0,1.0,1.0,5,0,3,0"),
                                              Frame(100, "transform-3d", "0,10,0,1.0,1.0,1.0,0,0,0,")});
  EXPECT_EQ(mixed.GetKeyframesCss(),
            Rule("m", {"0% { transform: translate(3px,0px) rotate(0deg) skewX(5deg) ;  }",
                       "100% { transform: translate3d(0px,0px,0px) rotateX(0deg) rotateY(10deg) ;  }"}));
  EXPECT_EQ(Set("fresh", {Frame(0, "transform", "45,1.0,1.0,0,0,0,0")}).GetKeyframesCss(),
            Rule("fresh", {"0% { transform: rotate(45deg) ;  }"}));

  const CAnimationKeyFrames skews =
      Set("s", {Frame(0, "transform", "0,1.0,1.0,0,9,0,0"), Frame(100, "transform", "0,1.0,1.0,0,0,0,0")});
  EXPECT_EQ(skews.GetKeyframesCss(), Rule("s", {"0% { transform: rotate(0deg) skewY(9deg);  }",
                                                "100% { transform: rotate(0deg) skewY(0deg);  }"}));

  const CAnimationKeyFrames threeD = Set("d", {Frame(0, "transform-3d", "0,0,45,1.0,1.0,1.5,0,0,0,"),
                                               Frame(100, "transform-3d", "0,0,0,1.0,1.0,1.0,0,0,0,")});
  EXPECT_EQ(threeD.GetKeyframesCss(),
            Rule("d", {"0% { transform: rotateX(0deg) rotateZ(45deg) scale3d(1.0,1.0,1.5) ;  }",
                       "100% { transform: rotateX(0deg) rotateZ(0deg) scale3d(1.0,1.0,1.0) ;  }"}));
}

}  // namespace
