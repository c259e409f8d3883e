#pragma once
// CImageEx: the program's image buffer. It owns one wxImage (an RGB plane of
// three bytes per pixel, rows from the top with no gap, and an optional alpha
// plane of one byte per pixel, 255 opaque) and offers the picture operations
// the designer needs: files, size, geometry, canvas, alpha, pixels, drawing
// one buffer into another and a colour census. Image effects are further
// methods of this class; they run the per-pixel filters declared in
// imaging/ImageFilter.h.
//
// Conventions shared by every operation:
// - A buffer whose image is invalid or has no pixels is "empty". Operations
//   test this first and on an empty buffer change nothing and return false
//   (the few exceptions are stated at the operation).
// - Operations report by their boolean result only: no message box, no log
//   text, no exception.
// - Operations that replace the picture build a new wxImage and assign it, so
//   other holders of the old wxImage keep the old picture.
// - "Ensuring alpha" gives an image without alpha plane one: every pixel
//   opaque, except the pixels of the mask colour when the image has a mask,
//   which become transparent (the mask is then dropped).

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/image.h>
#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <vector>

class CImageEx {
 public:
  // The per-pixel filters run by the effect operations. Their base class and
  // pixel walk are in imaging/ImageFilter.h; each filter family defines its
  // classes in its own file.
  class CImageFilter;
  class CImageLight;
  class CImageNegative;
  class CImageGrayScale;
  class CImageSepia;
  class CImageBlack;
  class CImageThermique;
  class CImageSolarize;
  class CImagePsychedelic;
  class CImageMetallicStep1;
  class CImageMetallicStep2;
  class CImageMetallicStep3;
  class CImageColorOverlay;
  class CImageAquarelle;
  class CImageComic;
  class CImageFlame;
  class CImageRotateChannels;
  class CImageNeonGlow;
  class CImageThreshold;
  class CImageInvertLuminance;
  class CImageHueSaturation;
  class CImageColorize;
  class CImageKernel;
  class CImageEdge;
  class CImageErode;
  class CImageCorrelation;
  class CImageSobel;
  class CImageMedian;
  class CImageOilPainting;
  class CImageEmboss;
  class CImageEmbossMore;
  class CImageRelief;
  class CImageMotionBlur;
  class CImageGlow;
  class CImageTexture;
  class CImageCorrelationXY;
  class CImageGaussianBlur;
  class CImageJitter;
  class CImageSplash;
  class CImageDiffuse;
  class CImageNoise;
  class CImageOldPhoto;
  class CImageRipple;
  class CImageCircleTransform;
  class CImagePixelate;
  class CImageSoftEdges;
  class CImageInnerBevelFrame;
  class CImageReplaceColor;

  // Drawing modes of DrawImage.
  static constexpr int kDrawCopy = 6;
  static constexpr int kDrawBlend = 8;

  // ---- Construction, lifetime and files ----

  CImageEx();
  // A deep copy: the copy never shares pixel memory with `other`.
  CImageEx(const CImageEx& other);
  // A deep copy of `other`'s picture; an empty `other` makes this buffer
  // empty too (unlike Assign, which then keeps this buffer's picture).
  CImageEx& operator=(const CImageEx& other);
  virtual ~CImageEx();

  // A width x height picture cleared to black, without alpha plane. Sizes
  // below 1 leave the buffer empty. Returns IsOk().
  bool Create(int width, int height);
  // Releases the picture; always true.
  bool Destroy();
  // Becomes a deep copy of `source`; an empty source leaves this unchanged.
  void Assign(const CImageEx& source);

  // Releases the picture and loads the file (bitmap type, wxBITMAP_TYPE_ANY
  // for any format) with wx logging silenced. When the load succeeded and
  // `opacity` is below 255, every pixel gets that alpha (opacity is clamped
  // to 0..255). Returns IsOk(): a missing or damaged file leaves the buffer
  // empty and returns false, without any message. A file whose header gives
  // more than kMaxImagePixels (util/ImageHeader.h) is refused undecoded,
  // LoadError() saying why.
  bool LoadFile(const wxString& name, int type = wxBITMAP_TYPE_ANY, int opacity = 255);
  // Releases the picture and reads it from memory (logging silenced).
  bool LoadFromMemory(const void* data, std::size_t size, int type = wxBITMAP_TYPE_ANY);
  // Why the last LoadFile or LoadFromMemory refused the picture undecoded;
  // empty otherwise.
  const wxString& LoadError() const { return m_loadError; }
  // Writes the picture in the given format (wxBITMAP_TYPE_ANY: the format of
  // the file name's extension). The picture goes to a temporary file beside
  // the target that replaces the target only once complete, so a failed save
  // leaves an existing file as it was. False for an empty buffer.
  bool SaveFile(const wxString& name, int type) const;

  bool IsOk() const;
  int GetWidth() const;
  int GetHeight() const;

  // The picture itself, for drawing, saving or handing on. SetImage shares
  // the given image's data (wx images are reference counted).
  wxImage& GetImage() { return m_image; }
  const wxImage& GetImage() const { return m_image; }
  void SetImage(const wxImage& image) { m_image = image; }

  // ---- Geometry ----

  // wx's normal-quality scaling to width x height: nearest neighbour, except
  // that a shrink by whole factors in both directions averages each block.
  // `quality` is accepted and does not change the scaling. False for a size
  // below 1; the same size is true and leaves the picture's data as it is.
  bool Resize(int width, int height, bool quality = false);
  // Turns the picture clockwise on screen by the angle truncated to whole
  // degrees; the picture grows to the bounding box of the turned picture.
  bool Rotate(float degrees);
  bool Rotate180();
  // Mirror left-right / top-bottom (alpha too). Always true.
  bool FlipHorizontal();
  bool FlipVertical();
  // Crops to columns left..right-1 and rows top..bottom-1. Parts of the
  // rectangle outside the picture take a colour not used in the picture (or
  // its mask colour), which becomes the mask colour. A rectangle without
  // area leaves the buffer empty and still returns true.
  bool Crop(int left, int top, int right, int bottom);
  bool CropRect(const wxRect& rect);
  // Adds margins filled with `colour`. With a fully transparent colour the
  // old picture's area stays opaque and only the margins are transparent.
  // False for a negative margin.
  bool ExpandCanvas(int left, int top, int right, int bottom, const wxColour& colour);
  // Centres the picture on a canvas no smaller than the picture (an odd
  // difference puts the extra pixel right or below).
  bool CenterOnCanvas(int canvasWidth, int canvasHeight, const wxColour& colour);
  // Shrinks the picture (keeping its aspect ratio) when it does not fit the
  // canvas, never enlarges it, then centres it. False for an empty buffer or
  // a canvas side below 1.
  bool FitOnCanvas(int canvasWidth, int canvasHeight, const wxColour& colour);

  // ---- Pixels and alpha ----

  // Red, green, blue and alpha of a pixel; 0 for each outside the picture;
  // alpha 0 when there is no alpha plane.
  wxColour GetPixel(int x, int y) const;
  // Writes red, green and blue, and with `withAlpha` the alpha too (when the
  // picture has an alpha plane). Outside the picture nothing happens.
  void SetPixel(int x, int y, const wxColour& colour, bool withAlpha = false);
  unsigned char GetAlpha(int x, int y) const;
  void SetAlpha(int x, int y, unsigned char alpha);
  bool HasAlpha() const;
  // Ensures an alpha plane (see above); returns IsOk().
  bool EnsureAlpha();
  // Every pixel gets the colour, and its alpha where there is an alpha plane.
  bool Fill(const wxColour& colour);
  // Ensures alpha, then sets every alpha byte to `opacity`.
  bool SetOpacity(unsigned char opacity);
  // Copies `source`'s alpha plane over this one (ensuring alpha first).
  // False when this is empty, the source has no alpha plane or the sizes
  // differ.
  bool CopyAlpha(const CImageEx& source);
  // For drop shadows: exports every alpha (row order) as
  // RoundHalfAway(alpha * 256 * factor), 8.8 fixed point, into `buffer`,
  // which is resized to width x height. Ensures alpha.
  void GetAlphaBuffer(std::vector<std::uint64_t>& buffer, double factor);
  // The reverse: alpha = value / 256 (255 from 65281 up) and every pixel's
  // colour becomes `colour`. Nothing when the buffer's size is not
  // width x height.
  void SetAlphaFromBuffer(const std::vector<std::uint64_t>& buffer, const wxColour& colour);
  // The alpha plane as an opaque grey picture. False without alpha plane.
  bool AlphaToGray();
  // Inverts every alpha byte. False without alpha plane.
  bool InvertAlpha();

  // Draws `source` with its top-left corner at (x, y), clipped to this
  // picture. kDrawCopy copies the source colours; kDrawBlend mixes them by
  // the two alphas (source alpha 0 leaves the target, above 249 copies). With
  // bit 0 of `alphaFlag` set and a source with alpha plane, the target alpha
  // is written too (copied, or composed in blend mode). A source without
  // alpha plane counts as opaque. Other modes draw nothing.
  void DrawImage(const CImageEx& source, int mode, int x, int y, int alphaFlag);
  // Appends `count` colours to `colours`: the most frequent colours among
  // pixels with alpha of 128 or more, in 4096 bins of 16 levels per channel,
  // most frequent first (equal counts: lower bin first). Missing entries are
  // copies of colours[0] or, when no pixel counted, opaque white. Ensures
  // alpha.
  void GetDominantColours(std::vector<wxColour>& colours, int count);
  // The first pixel (rows from the top, each from the left) whose alpha is
  // not 0; otherwise the bottom-right pixel with alpha 0. An empty buffer
  // gives an invalid colour.
  wxColour GetFirstVisiblePixel() const;
  // Pastes this picture into `target` at (x, y), overwriting; ensures alpha
  // in the target when this picture has alpha.
  void PasteInto(CImageEx& target, int x, int y) const;

  bool IsInside(int x, int y) const;

  // ---- Pixel arithmetic shared by the filters ----

  // (r 0.299 + g 0.587 + b 0.114) / 255 with single-precision weights; only
  // the low byte of each argument counts.
  static double Luminance(int r, int g, int b);
  // r 0.2125 + g 0.7154 + b 0.0721, truncated (low bytes only).
  static int Luminance709(int r, int g, int b);
  // 0 below 0, 255 above 255, else truncated.
  static unsigned char ClampByte(double x);
  // a for w = 0, b for w = 255, else ((255 - w) a + w b) / 256 truncated.
  static int BlendValue(int a, int b, int w);
  // The cubic B-spline weight at x.
  static float CubicBSpline(float x);
  // Bilinear sample at (x, y) of a 4-bytes-per-pixel buffer with `stride`
  // bytes per row into out[0..2]; nothing outside the buffer.
  static void SampleBilinear(int width, int height, unsigned char* out, const unsigned char* data, int stride,
                             float x, float y);
  // table[i][j] inside rows x columns, else 0.
  template <typename T>
  static T GetGridValue(T* const* table, int i, int j, int rows, int columns) {
    if (i < 0 || j < 0 || i >= rows || j >= columns || table == nullptr) return T(0);
    return table[i][j];
  }
  // The intersection of two rectangles in `result`; false when they do not
  // meet. The second form's first rectangle is (0, 0, width, height).
  static bool IntersectRect(const wxRect& first, const wxRect& second, wxRect& result);
  static bool IntersectRect(int width, int height, const wxRect& second, wxRect& result);

  // ---- HSL colours (0..255 scales), carried in a wxColour ----

  // red = hue, green = saturation, blue = lightness; alpha 255.
  static wxColour RgbToHsl(const wxColour& colour);
  static wxColour HslToRgb(const wxColour& hsl);
  static float HueToRgb(float m1, float m2, float hue);

  // Makes `image` the only holder of its pixel data (copying it when another
  // wxImage shares it), so raw writes through GetData/GetAlpha stay private
  // to it. Every operation that writes pixel memory directly calls it first.
  static void UnshareImage(wxImage& image);

 private:
  wxImage m_image;
  wxString m_loadError;
};
