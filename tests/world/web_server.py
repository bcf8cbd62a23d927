#!/usr/bin/env python3
"""The test world's web: answers every row of the endpoints table on this machine with the
world's recorded answers in web/ (row id as the first path segment, as the benchmarks' server).

Answers name times relative to the run, so that nothing reads as stale or past:
@DATE+N@ is the date N days from today (UTC), @EPOCH+N@ the Unix time N seconds from now,
@WEEKDAY+N@ that day's English name. The forecast is moved to the current hour.

    python3 tests/world/web_server.py --port-file FILE [--log FILE]
"""
import datetime
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "benchmarks"))
import loopback_server  # noqa: E402

WEB = os.path.join(HERE, "web")

# row id -> [(text the path and query contain, answer file)]; first match wins. Rows that only
# name pages the program opens in the browser answer with a page.
ROUTES = {
    "geocoding": [("", "geocoding.json")],
    "forecast": [("locationforecast", "forecast.json")],
    "cryptoExchange": [("get-tickers", "crypto_tickers.json"), ("get-candlestick", "crypto_candles.json")],
    "coingecko": [("coins/markets", "coingecko_markets.json")],
    "finnhub": [("/quote", "finnhub_quote.json"), ("/profile2", "finnhub_profile.json"),
                ("/search", "finnhub_search.json")],
    "exchangeRates": [("/latest", "exchange_rates.json")],
    "parcelApi": [("deliveries", "parcel_deliveries.json"), ("supported_carriers", "parcel_carriers.json")],
    "networkTrace": [("/cdn-cgi/trace", "trace.txt")],
    "publicHolidays": [("NextPublicHolidays", "holidays.json")],
    "anthropic": [("cost_report", "anthropic.json")],
    "openai": [("costs", "openai.json")],
    "openrouter": [("/key", "openrouter.json")],
    "deepseek": [("balance", "deepseek.json")],
}
PAGE_ROWS = {"parcelWeb", "seventeenTrackSite", "trackingPage", "carrierAmazon", "carrierDhl", "carrierFedex",
             "carrierGls", "carrierPoste", "carrierUps", "carrierUsps", "webSearch"}


def relative(body):
    now = datetime.datetime.now(datetime.timezone.utc)

    def fill(match):
        what, offset = match.group(1).decode(), int(match.group(2))
        if what == "EPOCH":
            return str(int(now.timestamp()) + offset).encode()
        day = now + datetime.timedelta(days=offset)
        return day.strftime("%Y-%m-%d" if what == "DATE" else "%A").encode()

    return re.sub(rb"@(DATE|EPOCH|WEEKDAY)([+-]\d+)@", fill, body)


def answer(path):
    row, rest = re.match(r"/*([^/?]*)(.*)", path).groups()
    for needle, file in ROUTES.get(row, []):
        if needle in rest:
            with open(os.path.join(WEB, file), "rb") as f:
                body = relative(f.read())
            if row == "forecast":
                body = loopback_server.shifted_forecast(body)
            kind = "text/plain" if file.endswith(".txt") else "application/json"
            return row, 200, body, kind
    if row in PAGE_ROWS:
        with open(os.path.join(WEB, "page.html"), "rb") as f:
            return row, 200, f.read(), "text/html"
    return row, 404, b'{"error":"not found"}'


if __name__ == "__main__":
    sys.exit(loopback_server.main(answer))
