#pragma once
// Key-frame sets: CAnimationKeyFrames is a named, site-wide list of key
// frames; CAnimationKeyFrame one frame, the value of one CSS property at a
// position of the animation cycle. Sets belong to the application, not to a
// project: they live in the animations data file (records/AnimationCatalogue.h)
// and are written into pages as "@keyframes" rules by GetKeyframesCss.
//
// Value forms of CAnimationKeyFrame::m_value, split at ",":
//   "transform"    rotate, scale X, scale Y, skew X, skew Y, translate X,
//                  translate Y (seven fields)
//   "transform-3d" rotate X, rotate Y, rotate Z, scale X, scale Y, scale Z,
//                  translate X, translate Y, translate Z, perspective (ten)
//   anything else  the CSS value itself
// A missing field reads as empty text; rotations and skews are whole degrees
// (ReadWholeNumber).

#include <wx/object.h>
#include <wx/string.h>

#include <vector>

class wxSerialize;

// Fields of the 2D transform value.
enum {
  kTransform2dRotate = 0,
  kTransform2dScaleX = 1,
  kTransform2dScaleY = 2,
  kTransform2dSkewX = 3,
  kTransform2dSkewY = 4,
  kTransform2dTranslateX = 5,
  kTransform2dTranslateY = 6,
  kTransform2dFieldCount = 7,
};

// Fields of the 3D transform value.
enum {
  kTransform3dRotateX = 0,
  kTransform3dRotateY = 1,
  kTransform3dRotateZ = 2,
  kTransform3dScaleX = 3,
  kTransform3dScaleY = 4,
  kTransform3dScaleZ = 5,
  kTransform3dTranslateX = 6,
  kTransform3dTranslateY = 7,
  kTransform3dTranslateZ = 8,
  kTransform3dPerspective = 9,
  kTransform3dFieldCount = 10,
};

// The value kind of an animatable property, derived from its name.
enum EAnimatableKind {
  kAnimatableText = 0,         // the value text as typed
  kAnimatableColour = 1,       // name contains "color": "#RRGGBB"
  kAnimatableTransform2d = 2,  // exactly "transform"
  kAnimatableTransform3d = 3,  // exactly "transform-3d" (this program's name)
};
EAnimatableKind GetAnimatableKind(const wxString& property);

class CAnimationKeyFrame : public wxObject {
 public:
  CAnimationKeyFrame();
  CAnimationKeyFrame(int position, const wxString& property, const wxString& value);
  CAnimationKeyFrame(const CAnimationKeyFrame& other);
  CAnimationKeyFrame& operator=(const CAnimationKeyFrame& other);
  ~CAnimationKeyFrame() override;

  // Writes, or reads back, m_position as an 'i' item, then m_property,
  // m_value and m_reserved as 's' items. True when all four went through; a
  // failed read stops at the first item that fails.
  virtual bool Serialize(wxSerialize& ar);

  // The decimal integer at the start of a text (leading blanks and one sign
  // allowed, then digits up to the first other character), 0 when there is
  // none; "12.5" gives 12, "-30" gives -30. Beyond the int range it
  // saturates.
  static int ReadWholeNumber(const wxString& text);

  bool operator==(const CAnimationKeyFrame& other) const;
  bool operator!=(const CAnimationKeyFrame& other) const { return !(*this == other); }

  int m_position;       // percent of the cycle, 0..100 (not clamped here); default 0
  wxString m_property;  // CSS property, "transform" or "transform-3d"; default "all"
  wxString m_value;     // value text
  wxString m_reserved;  // carried by copies and the archive, not by the data file

 private:
  wxDECLARE_DYNAMIC_CLASS(CAnimationKeyFrame);
};

// The transform functions already written in one "@keyframes" rule: once a
// function appears in a frame, every later transform frame of the rule writes
// it too, so all frames list the same functions in the same order.
struct CKeyframeTransformFlags {
  bool scale = false;      // 2D and 3D
  bool translate = false;  // 2D and 3D
  bool skewX = false;      // 2D
  bool skewY = false;      // 2D
  bool rotateY = false;    // 3D
  bool rotateZ = false;    // 3D
};

class CAnimationKeyFrames : public wxObject {
 public:
  CAnimationKeyFrames();
  CAnimationKeyFrames(const CAnimationKeyFrames& other);
  CAnimationKeyFrames& operator=(const CAnimationKeyFrames& other);
  ~CAnimationKeyFrames() override;

  // The set's "@keyframes" rule: "@keyframes NAME\r\n{\r\n", one line
  // "   P% { DECL; DECL;  }\r\n" per run of adjacent frames with the same
  // position, then "}\r\n".
  wxString GetKeyframesCss() const;
  // Another name for GetKeyframesCss, used by the page generator.
  wxString GetCss() const { return GetKeyframesCss(); }

  // The declaration of one frame, without the closing ";": a transform from
  // the 2D or 3D writer, else "property: value", with "px" appended to a
  // bare number of a length property (see the .cpp for the exact rule).
  static wxString GetFrameDeclaration(const CAnimationKeyFrame& frame, CKeyframeTransformFlags& flags);
  // "transform: ..." of a 2D / 3D transform frame, without the closing ";".
  // Read and set the flags of the rule being written.
  static wxString GetTransformCss(const CAnimationKeyFrame& frame, CKeyframeTransformFlags& flags);
  static wxString GetTransform3dCss(const CAnimationKeyFrame& frame, CKeyframeTransformFlags& flags);

  bool operator==(const CAnimationKeyFrames& other) const;
  bool operator!=(const CAnimationKeyFrames& other) const { return !(*this == other); }

  wxString m_name;   // the "@keyframes" name, matched by CAnimation::m_name; default "Name"
  wxString m_alias;  // display alias; default empty
  std::vector<CAnimationKeyFrame> m_frames;  // owned, in order; no fixed limit

 private:
  wxDECLARE_DYNAMIC_CLASS(CAnimationKeyFrames);
};
