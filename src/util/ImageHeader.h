#pragma once
// Reads the format and pixel size of an image from its first bytes, without
// decoding it, so that a picture from outside (a downloaded file, a file the
// user picked, bytes from a project) is refused before a decoder allocates
// its pixels. Knows the web's formats PNG, JPEG, GIF, WebP, BMP, ICO/CUR and
// SVG (which has no pixel size of its own), and the other formats the
// framework decodes from any file: TIFF, PNM, PCX and TGA (the last told only
// by its header's fields, having no signature).

#include <wx/string.h>

#include <cstddef>
#include <cstdint>

enum class ImageFormat { Unknown, Png, Jpeg, Gif, WebP, Bmp, Ico, Svg, Tiff, Pnm, Pcx, Tga };

// The most pixels a picture from outside may have: 100 megapixels decode to
// 400 MB with alpha.
inline constexpr uint64_t kMaxImagePixels = 100'000'000;

struct CImageHeader {
  ImageFormat format = ImageFormat::Unknown;
  // The largest picture the file holds (for an icon, its largest entry); 0
  // when the header does not say (SVG, or a damaged header).
  uint64_t width = 0;
  uint64_t height = 0;
  uint64_t Pixels() const { return width * height; }
};

// The header of the bytes or of the file; format Unknown when they are none
// of the formats above (or the file cannot be read).
CImageHeader ReadImageHeader(const void* data, std::size_t size);
CImageHeader ReadImageFileHeader(const wxString& path);

// True when the bytes or the file may be handed to a decoder: their header
// gives no more than kMaxImagePixels. Formats not read here pass, as their
// decoders then judge them. When false, `reason` (when given) says why.
bool ImageWithinPixelBound(const void* data, std::size_t size, wxString* reason = nullptr);
bool ImageFileWithinPixelBound(const wxString& path, wxString* reason = nullptr);

// True when the file is a picture worth keeping from the web: one of the
// web's formats above with a readable size (SVG: any) within kMaxImagePixels.
bool IsAcceptableImageFile(const wxString& path, wxString* reason = nullptr);
