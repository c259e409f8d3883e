# Reads code points (decimal, one a line) and prints each character
# percent-encoded by urllib.parse.quote with the URL encoder's safe set:
# letters, digits and - . _ ~ are always kept; ! ' * are kept as well.
# Characters up to U+00FF are one escape of their own code (Latin-1); the
# rest are the escapes of their UTF-8 bytes.
import sys
from urllib.parse import quote

for line in sys.stdin:
    line = line.strip()
    if not line:
        continue
    code = int(line)
    encoding = "latin-1" if code < 256 else "utf-8"
    print(code, quote(chr(code), safe="!'*", encoding=encoding))
