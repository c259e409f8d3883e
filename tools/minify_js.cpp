// Build tool: minifies a script of our own with the program's minifier, so
// that the script pages get is exactly what the program would write.
//   minify_js INPUT OUTPUT
// The output is rewritten only when its text changes.

#include "markup/JavaScriptMinify.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: minify_js INPUT OUTPUT\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "minify_js: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ostringstream source;
  source << in.rdbuf();

  CJavaScriptMinify minifier;
  wxString minified = minifier.Minify(wxString::FromUTF8(source.str()));
  minified.Trim(false);
  if (!minified.EndsWith("\n")) minified += "\n";
  const std::string bytes(minified.utf8_str());
  if (bytes.size() < 2) {
    std::cerr << "minify_js: " << argv[1] << " gave no script\n";
    return 1;
  }

  std::ifstream old(argv[2], std::ios::binary);
  if (old) {
    std::ostringstream text;
    text << old.rdbuf();
    if (text.str() == bytes) return 0;
  }
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << bytes;
  out.close();
  if (!out) {
    std::cerr << "minify_js: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
