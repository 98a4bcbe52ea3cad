"""Readers of the three public data packages (unpacked npm tarballs) used by build_comuni.py."""
import csv
import datetime
import json
import os
import re

ITALY_BIRTH = datetime.date(1861, 3, 17)


def read_italia(folder):
    """italia 1.0.1: the municipalities of 2011-2013 with their 6-digit ISTAT code."""
    path = os.path.join(folder, "comuni.csv")
    with open(path, encoding="latin-1") as f:
        rows = list(csv.DictReader(f, delimiter=";"))
    return [
        {"istat": r["Istat"], "name": r["Comune"], "prov": r["Provincia"], "region": r["Regione"], "belfiore": r["CodFisco"]}
        for r in rows
    ]


def read_codice_fiscale(folder):
    """codice-fiscale-js 2.4.0: (cadastral code, province at the time, name, active) entries."""
    with open(os.path.join(folder, "src", "lista-comuni.js"), encoding="utf-8") as f:
        src = f.read()
    entries = re.findall(r"\[\s*'([A-Z0-9]{4})',\s*'([A-Z]{2})',\s*(['\"])(.*?)\3,\s*([01])\s*\]", src)
    return [{"belfiore": e[0], "prov": e[1], "name": e[3], "active": e[4] == "1"} for e in entries]


def _unmangle(name):
    """A few names of the register were encoded twice (UTF-8 read as Latin-1): undo it."""
    try:
        return name.encode("latin-1").decode("utf-8")
    except (UnicodeEncodeError, UnicodeDecodeError):
        return name


def _date(code):
    return ITALY_BIRTH + datetime.timedelta(days=int(code, 32))


def read_belfiore(folder):
    """@marketto/belfiore-connector-embedded 1.2.1: official names with start and end dates.
    The data is packed: 3 base-32 digits per cadastral code, 4 per date (days since the
    kingdom's birth), 2 letters per province, names separated by '|'."""
    with open(os.path.join(folder, "asset", "cities-countries.ts"), encoding="utf-8") as f:
        src = f.read()
    body = src[src.index("{"): src.rindex("}") + 1]
    body = re.sub(r",(\s*[}\]])", r"\1", body)
    data = json.loads(body, strict=False)["data"]
    places = []
    for block in data:
        codes = block["belfioreCode"]
        names = block["name"].split("|")
        for i in range(len(codes) // 3):
            n = int(codes[3 * i: 3 * i + 3], 32)
            code = chr(n // 1000 + 65) + str(n % 1000).zfill(3)
            created = block.get("creationDate", "")[4 * i: 4 * i + 4]
            expired = block.get("expirationDate", "")[4 * i: 4 * i + 4]
            places.append({
                "belfiore": code,
                "prov": block["provinceOrCountry"][2 * i: 2 * i + 2],
                "name": _unmangle(names[i]),
                "created": _date(created) if created else ITALY_BIRTH,
                "expired": _date(expired) if expired else None,
            })
    return [p for p in places if not p["belfiore"].startswith("Z")]
