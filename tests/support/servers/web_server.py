#!/usr/bin/env python3
"""HTTP or HTTPS server on 127.0.0.1 for the download tests.

Serves the files of a folder under /files/NAME and a few fixed answers:
/redirect/NAME (302 to /files/NAME), /loop/N (302 to /loop/N+1, counted),
/hits (the count as text), /to-file (302 to a file: address), /status/CODE,
/to-http/PORT/NAME (302 to /files/NAME of the plain server on PORT),
/stall (sends the head of an answer, then waits), /trickle (the head and a
few bytes of the body, then waits), /big/N (N bytes with their length) and
/big-unsized/N (N bytes, the end marked by closing; N at most 64 MiB), /css?QUERY (a web-font style
sheet: the file css-woff2 for a user agent that takes WOFF2 fonts, else css-woff). Binds port 0 and writes
the port it got to --port-file, so that the test never races for a port. With --request-log every path
asked for is appended to that file, one a line.
"""
import argparse
import http.server
import os
import ssl
import threading
import time

loop_hits = 0
lock = threading.Lock()


class Handler(http.server.BaseHTTPRequestHandler):
    root = "."
    request_log = None

    def log_message(self, fmt, *args):
        pass

    def answer(self, code, body=b"", headers=None):
        self.send_response(code)
        for key, value in (headers or {}).items():
            self.send_header(key, value)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        global loop_hits
        path = self.path
        if Handler.request_log:
            with lock:
                with open(Handler.request_log, "a") as f:
                    f.write(path + "\n")
        if path == "/css" or path.startswith("/css?"):
            agent = self.headers.get("User-Agent", "")
            full = os.path.join(self.root, "css-woff2" if "Firefox/39" in agent else "css-woff")
            if not os.path.isfile(full):
                return self.answer(404, b"not found")
            with open(full, "rb") as f:
                return self.answer(200, f.read(), {"Content-Type": "text/css"})
        if path.startswith("/files/"):
            name = path[len("/files/"):]
            full = os.path.join(self.root, name)
            if "/" in name or not os.path.isfile(full):
                return self.answer(404, b"not found")
            with open(full, "rb") as f:
                return self.answer(200, f.read(), {"Content-Type": "application/octet-stream"})
        if path.startswith("/redirect/"):
            return self.answer(302, b"", {"Location": "/files/" + path[len("/redirect/"):]})
        if path.startswith("/loop/"):
            with lock:
                loop_hits += 1
            n = int(path[len("/loop/"):] or "0")
            return self.answer(302, b"", {"Location": "/loop/%d" % (n + 1)})
        if path == "/hits":
            with lock:
                return self.answer(200, str(loop_hits).encode())
        if path == "/to-file":
            return self.answer(302, b"", {"Location": "file:///etc/hostname"})
        if path.startswith("/status/"):
            return self.answer(int(path[len("/status/"):]), b"error page body")
        if path.startswith("/to-http/"):
            port, name = path[len("/to-http/"):].split("/", 1)
            return self.answer(302, b"", {"Location": "http://127.0.0.1:%d/files/%s" % (int(port), name)})
        if path.startswith("/big/") or path.startswith("/big-unsized/"):
            sized = path.startswith("/big/")
            size = min(int(path.rsplit("/", 1)[1]), 64 << 20)
            self.send_response(200)
            if sized:
                self.send_header("Content-Length", str(size))
            self.end_headers()
            chunk = b"x" * 65536
            try:
                while size > 0:
                    self.wfile.write(chunk[:size])
                    size -= min(size, len(chunk))
            except OSError:
                pass  # the client gave up
            self.close_connection = True
            return
        if path == "/trickle":
            self.send_response(200)
            self.send_header("Content-Length", "1000")
            self.end_headers()
            self.wfile.write(b"\x89PNG\r\n\x1a\n" + b"y" * 12)
            self.wfile.flush()
            time.sleep(30)
            return
        if path == "/stall":
            self.send_response(200)
            self.send_header("Content-Length", "1000")
            self.end_headers()
            self.wfile.flush()
            time.sleep(30)
            return
        return self.answer(404, b"not found")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--request-log")
    args = parser.parse_args()

    Handler.root = args.root
    Handler.request_log = args.request_log
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    temp = args.port_file + ".tmp"
    with open(temp, "w") as f:
        f.write(str(server.server_address[1]))
    os.rename(temp, args.port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
