#!/usr/bin/env python3
"""An HTTP/1.1 peer on Python's http.server for the stream connection tests.

Listens on a free loopback port and prints, one line each, flushed:
  PORT <port>                          once listening
  CONNECTION <n>                       for each connection accepted
  REQUEST <n> <path> <authorization>   for each request ("-" when none)
Ends when its standard input closes.

Paths:
  /length?body=TEXT   TEXT with Content-Length
  /chunked            "hello world" in three chunks, each sent on its own
  /close              "stream bytes" ended by closing the connection
  /auth               200 "welcome" with admin:1234, else 401 with WWW-Authenticate
  /bytes/length       "one byte at a time" with Content-Length, and
  /bytes/chunked      the same in chunks: the whole reply, status line
                      included, written one byte at a time with a pause
With hold=1 in the query, /chunked, /close and /bytes/* hold their last
piece until a line RELEASE comes on standard input, so that a test sees
the body handed on while the reply is not whole, however loaded the machine.
"""

import base64
import http.server
import itertools
import socket
import sys
import threading
import time
import urllib.parse

GOOD_AUTH = "Basic " + base64.b64encode(b"admin:1234").decode("ascii")
_connection_ids = itertools.count(1)
_print_lock = threading.Lock()
_released = threading.Event()


def report(*words):
    with _print_lock:
        print(*words, flush=True)


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def setup(self):
        super().setup()
        self.connection.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        self.connection_id = next(_connection_ids)
        report("CONNECTION", self.connection_id)

    def log_message(self, format, *args):
        pass

    def do_GET(self):
        report("REQUEST", self.connection_id, self.path, self.headers.get("Authorization", "-").replace(" ", "_"))
        url = urllib.parse.urlsplit(self.path)
        route = {
            "/length": self.with_length,
            "/chunked": self.chunked,
            "/close": self.until_close,
            "/auth": self.auth,
            "/bytes/length": lambda query: self.byte_by_byte(self.length_reply(b"one byte at a time"), query),
            "/bytes/chunked": lambda query: self.byte_by_byte(
                self.chunked_reply([b"one ", b"byte ", b"at a time"]), query),
        }.get(url.path)
        if route is None:
            self.send_error(404)
            return
        route(urllib.parse.parse_qs(url.query))

    def with_length(self, query):
        body = query.get("body", [""])[0].encode("utf-8")
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    @staticmethod
    def hold_last(query):
        # With hold=1 the last piece waits for RELEASE (at most 60 s).
        if query.get("hold", ["0"])[0] == "1":
            _released.wait(60)

    def chunked(self, query):
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Transfer-Encoding", "chunked")
        self.end_headers()
        for piece in (b"hello", b" ", b"world"):
            if piece == b"world":
                self.hold_last(query)
            self.wfile.write(b"%x\r\n%s\r\n" % (len(piece), piece))
            self.wfile.flush()
            time.sleep(0.02)
        self.wfile.write(b"0\r\n\r\n")

    def until_close(self, query):
        self.send_response(200)
        self.send_header("Content-Type", "application/octet-stream")
        self.send_header("Connection", "close")
        self.end_headers()
        for piece in (b"stream", b" bytes"):
            if piece == b" bytes":
                self.hold_last(query)
            self.wfile.write(piece)
            self.wfile.flush()
            time.sleep(0.02)
        self.close_connection = True

    def auth(self, _query):
        if self.headers.get("Authorization") == GOOD_AUTH:
            status, body = 200, b"welcome"
        else:
            status, body = 401, b"denied"
        self.send_response(status)
        if status == 401:
            self.send_header("WWW-Authenticate", 'Basic realm="pomix-test"')
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    @staticmethod
    def length_reply(body):
        return b"HTTP/1.1 200 OK\r\nContent-Length: %d\r\n\r\n%s" % (len(body), body)

    @staticmethod
    def chunked_reply(pieces):
        out = b"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
        for piece in pieces:
            out += b"%x\r\n%s\r\n" % (len(piece), piece)
        return out + b"0\r\n\r\n"

    def byte_by_byte(self, reply, query):
        for i in range(len(reply)):
            if i == len(reply) - 1:
                self.hold_last(query)
            self.wfile.write(reply[i:i + 1])
            self.wfile.flush()
            time.sleep(0.005)


def main():
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    report("PORT", server.server_address[1])
    for line in sys.stdin:
        if line.strip() == "RELEASE":
            _released.set()
    server.shutdown()


if __name__ == "__main__":
    main()
