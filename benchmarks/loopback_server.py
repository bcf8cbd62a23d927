#!/usr/bin/env python3
"""Answers the bar's web requests on this machine with recorded answers, for the benchmarks.

Every endpoint row is pointed at http://127.0.0.1:PORT/<row id>, so the first path segment
names the service; the rest of the path picks the recorded answer. The answers are the
real-shaped ones kept for the fuzz targets. Unknown paths get 404, as a service that moved would.

    python3 benchmarks/loopback_server.py --port-file FILE [--log FILE]

Writes the chosen port to FILE once it listens; with --log, appends one line per request
(row id, path, status), which the benchmark scripts count.
"""
import argparse
import datetime
import http.server
import json
import os
import sys
import threading

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "fuzz", "corpus")

# row id -> [(text the path contains, recorded answer under fuzz/corpus)]; first match wins.
ROUTES = {
    "geocoding": [("", "geocoder_answer/milan.json")],
    "forecast": [("locationforecast", "forecast/complete.json")],
    "cryptoExchange": [("get-tickers", "crypto_answers/tickers.json"),
                       ("get-candlestick", "crypto_answers/candles.json")],
    "coingecko": [("coins/markets", "crypto_answers/coins.json")],
    "finnhub": [("/quote", "finnhub_answers/quote.json"),
                ("/profile2", "finnhub_answers/profile.json"),
                ("/search", "finnhub_answers/search.json")],
    "exchangeRates": [("/latest", "exchange_rates/latest.json")],
    "parcelApi": [("deliveries", "parcel_list/list.json")],
    "seventeenTrackApi": [("register", "seventeen_track_answers/register.json"),
                          ("track", "seventeen_track_answers/track.json")],
    "networkTrace": [("/cdn-cgi/trace", "trace_text/answer.txt")],
    "publicHolidays": [("NextPublicHolidays", "holiday_answer/next.json")],
}


def shifted_forecast(body):
    """The recorded forecast moved so that its first hour is the current one: a forecast from
    the past would be dropped as stale and the tile would show no weather."""
    doc = json.loads(body)
    series = doc["properties"]["timeseries"]
    fmt = "%Y-%m-%dT%H:%M:%SZ"
    first = datetime.datetime.strptime(series[0]["time"], fmt)
    now = datetime.datetime.utcnow().replace(minute=0, second=0, microsecond=0)
    delta = now - first
    for entry in series:
        try:
            entry["time"] = (datetime.datetime.strptime(entry["time"], fmt) + delta).strftime(fmt)
        except ValueError:
            pass  # an offset form the recording keeps on purpose; left as it is
    meta = doc["properties"].get("meta", {})
    if "updated_at" in meta:
        meta["updated_at"] = now.strftime(fmt)
    return json.dumps(doc).encode()


def answer_for(path):
    parts = path.split("?", 1)[0].lstrip("/").split("/", 1)
    row, rest = parts[0], "/" + (parts[1] if len(parts) > 1 else "")
    for needle, file in ROUTES.get(row, []):
        if needle in rest:
            with open(os.path.join(ROOT, file), "rb") as f:
                body = f.read()
            if row == "forecast":
                body = shifted_forecast(body)
            return row, 200, body
    return row, 404, b'{"error":"not found"}'


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    log_file = None
    lock = threading.Lock()
    # path -> (row id, status, body[, content type]); the test world serves answers of its own.
    answer_for = staticmethod(answer_for)

    def answer(self, with_body):
        length = int(self.headers.get("Content-Length") or 0)
        if length:
            self.rfile.read(length)
        row, status, body, *kind = Handler.answer_for(self.path)
        self.send_response(status)
        self.send_header("Content-Type", kind[0] if kind else "application/json")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if with_body:
            self.wfile.write(body)
        if Handler.log_file:
            with Handler.lock, open(Handler.log_file, "a") as f:
                f.write(f"{row} {status} {self.command} {self.path}\n")

    def do_GET(self):
        self.answer(True)

    def do_POST(self):
        self.answer(True)

    def do_HEAD(self):
        self.answer(False)

    def log_message(self, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A bar that is stopped in the middle of a request drops its connection; that is no error.
        if isinstance(sys.exc_info()[1], (ConnectionError, TimeoutError)):
            return
        super().handle_error(request, client_address)


def main(answer=None):
    if answer:
        Handler.answer_for = staticmethod(answer)
    parser = argparse.ArgumentParser()
    parser.add_argument("--port-file", required=True)
    parser.add_argument("--log")
    args = parser.parse_args()
    Handler.log_file = args.log
    server = Server(("127.0.0.1", 0), Handler)
    with open(args.port_file + ".tmp", "w") as f:
        f.write(str(server.server_address[1]))
    os.replace(args.port_file + ".tmp", args.port_file)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
