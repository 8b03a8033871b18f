#!/usr/bin/python3
"""Writes framework/rules/verifiers/tests/data/verifier_oracle.tsv: IBANs, BICs and VAT ids with the verdict
of an independent implementation (Debian's python3-stdnum), for the cross-check test.

Run by hand with the system Python (python3-stdnum is installed by scripts/deps.sh):
    /usr/bin/python3 framework/rules/verifiers/gen/verifier_oracle.py > framework/rules/verifiers/tests/data/verifier_oracle.tsv

Lines: kind TAB value TAB verdict (1 valid, 0 invalid). The first line records the day the
verdicts depend on (Czech birth numbers).
"""

import datetime
import random
import re
import string

import stdnum
from stdnum import bic, iban
from stdnum.eu import vat
from stdnum.gb import vat as gb_vat

DIGITS = string.digits
UPPER = string.ascii_uppercase
rng = random.Random(20231221)


def digits(n):
    return "".join(rng.choice(DIGITS) for _ in range(n))


def two(n):
    return "%02d" % n


def date_yymmdd():
    d = datetime.date(1954, 1, 1) + datetime.timedelta(days=rng.randrange(0, 25000))
    return d.strftime("%y%m%d")


def date_ddmmyy():
    d = datetime.date(1950, 1, 1) + datetime.timedelta(days=rng.randrange(0, 25000))
    return d.strftime("%d%m%y")


def tails(alphabet, count=1):
    if count == 1:
        return list(alphabet)
    return [a + b for a in alphabet for b in alphabet]


# Each group: a list of candidate number parts; the valid ones and one invalid one are kept.
def groups(code):
    g = []
    for _ in range(12):
        if code == "AT":
            g.append(["U" + digits(7) + t for t in DIGITS])
        elif code == "BE":
            b = rng.choice("01") + digits(7)
            g.append([b + t for t in tails(DIGITS, 2)])
        elif code == "BG":
            b = digits(8)
            g.append([b + t for t in DIGITS])
            b = rng.choice([date_yymmdd(), digits(6)]) + digits(3)
            g.append([b + t for t in DIGITS])
        elif code == "CY":
            b = rng.choice(["0", "1", "3", "9", "7", "12"]) + digits(8)
            b = b[:8]
            g.append([b + t for t in UPPER])
        elif code == "CZ":
            g.append([digits(7) + t for t in DIGITS])
            g.append(["6" + digits(7) + t for t in DIGITS])
            g.append([rng.choice([date_yymmdd(), digits(6)]) + digits(3) + t for t in DIGITS])
            y = "%02d" % rng.randrange(0, 54)
            g.append([y + two(rng.randrange(1, 13) + rng.choice([0, 50])) + two(rng.randrange(1, 29)) + digits(2) + t
                      for t in DIGITS])
        elif code == "DE":
            g.append([digits(8) + t for t in DIGITS])
        elif code == "DK":
            g.append([digits(7) + t for t in DIGITS])
        elif code == "EE":
            g.append(["10" + digits(6) + t for t in DIGITS])
        elif code == "EL":
            g.append([digits(8) + t for t in DIGITS])
        elif code == "ES":
            f = rng.choice("ABCDEFGHJNPQRSUVWKLMXYZ" + DIGITS)
            g.append([f + digits(7) + t for t in UPPER + DIGITS])
        elif code == "FI":
            g.append([digits(7) + t for t in DIGITS])
        elif code == "FR":
            s = digits(9)
            g.append([k + s for k in tails(DIGITS, 2)])
            g.append([a + b + s for a in DIGITS + "ABCDEFGHJKLMNPQRSTUVWXYZ" for b in "ABCDEFGHJKLMNPQRSTUVWXYZ"])
        elif code == "HR":
            g.append([digits(10) + t for t in DIGITS])
        elif code == "HU":
            g.append([digits(7) + t for t in DIGITS])
        elif code == "IE":
            g.append([digits(7) + t for t in UPPER])
            g.append([digits(1) + rng.choice(UPPER + "+*") + digits(5) + t for t in UPPER])
            g.append([digits(7) + t + rng.choice("ABCDEFGHI") for t in UPPER])
        elif code == "IT":
            office = rng.choice(["%03d" % rng.randrange(1, 101), "120", "121", "888", "999", "%03d" % rng.randrange(0, 1000)])
            g.append([digits(7) + office + t for t in DIGITS])
        elif code == "LT":
            g.append([digits(7) + "1" + t for t in DIGITS])
            g.append([digits(10) + "1" + t for t in DIGITS])
        elif code == "LU":
            g.append([digits(6) + t for t in tails(DIGITS, 2)])
        elif code == "LV":
            g.append([rng.choice("456789") + digits(9) + t for t in DIGITS])
            g.append([date_ddmmyy() + digits(4) + t for t in DIGITS])
        elif code == "MT":
            g.append([rng.choice("123456789") + digits(5) + t for t in tails(DIGITS, 2)])
        elif code == "NL":
            b = digits(8)
            s = two(rng.randrange(1, 100))
            g.append([b + t + "B" + s for t in DIGITS])
            b = digits(9) + rng.choice("B" + UPPER + "+*")
            g.append([b + t for t in tails(DIGITS, 2)])
        elif code == "PL":
            g.append([digits(9) + t for t in DIGITS])
        elif code == "PT":
            g.append([digits(8) + t for t in DIGITS])
        elif code == "RO":
            n = rng.randrange(4, 10)
            g.append([rng.choice("123456789") + digits(n - 1) + t for t in DIGITS])
        elif code == "SE":
            g.append([digits(9) + t + "01" for t in DIGITS])
        elif code == "SI":
            g.append([rng.choice("123456789") + digits(6) + t for t in DIGITS])
        elif code == "SK":
            b = rng.choice("123456789") + digits(1) + rng.choice("234789") + digits(6)
            g.append([b + t for t in DIGITS])
        elif code in ("GB", "XI"):
            b = digits(7)
            g.append([b + t for t in tails(DIGITS, 2)])
            g.append([b + t + "%03d" % rng.randrange(0, 1000) for t in tails(DIGITS, 2)])
            g.append([p + "%03d" % rng.randrange(0, 1000) for p in ("GD", "HA")])
    return g


VAT_CODES = ["AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "EL", "ES", "FI", "FR", "GB", "HR", "HU", "IE",
             "IT", "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "XI"]


def vat_lines():
    out = []
    for code in VAT_CODES:
        for group in groups(code):
            # The European list no longer holds GB; its national module still does.
            if code == "GB":
                verdicts = [(code + n, gb_vat.is_valid(n)) for n in group]
            else:
                verdicts = [(code + n, vat.is_valid(code + n)) for n in group]
            valid = [v for v, ok in verdicts if ok]
            invalid = [v for v, ok in verdicts if not ok]
            out += [("VAT", v, 1) for v in valid]
            if invalid:
                out.append(("VAT", rng.choice(invalid), 0))
    return out


IBAN_LAYOUTS = {
    "AT": "[0-9]{5}[0-9]{11}", "BE": "[0-9]{3}[0-9]{7}[0-9]{2}", "CH": "[0-9]{5}[a-zA-Z0-9]{12}",
    "DE": "[0-9]{8}[0-9]{10}", "ES": "[0-9]{4}[0-9]{4}[0-9]{1}[0-9]{1}[0-9]{10}",
    "FR": "[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}", "GB": "[A-Z]{4}[0-9]{6}[0-9]{8}",
    "IT": "[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}", "NL": "[A-Z]{4}[0-9]{10}", "PL": "[0-9]{8}[0-9]{16}",
    "VA": "[0-9]{3}[0-9]{15}", "MD": "[a-zA-Z0-9]{2}[a-zA-Z0-9]{18}", "BR": "[0-9]{8}[0-9]{5}[0-9]{10}[A-Z]{1}[a-zA-Z0-9]{1}",
    "NO": "[0-9]{4}[0-9]{6}[0-9]{1}", "MT": "[A-Z]{4}[0-9]{5}[a-zA-Z0-9]{18}", "SA": "[0-9]{2}[a-zA-Z0-9]{18}",
}


def random_from(layout):
    out = ""
    for cls, n in re.findall(r"\[([^\]]+)\]\{(\d+)\}", layout):
        alphabet = DIGITS if cls == "0-9" else UPPER if cls == "A-Z" else DIGITS + UPPER
        out += "".join(rng.choice(alphabet) for _ in range(int(n)))
    return out


def with_check_digits(code, bban):
    moved = bban + code + "00"
    number = int("".join(str(int(c, 36)) for c in moved))
    return code + "%02d" % (98 - number % 97) + bban


def iban_valid(value):
    # Layout and check digits only, no national check digits.
    try:
        iban.validate(value, check_country=False)
        return True
    except Exception:
        return False


def iban_lines():
    out = []
    for code, layout in sorted(IBAN_LAYOUTS.items()):
        for _ in range(8):
            good = with_check_digits(code, random_from(layout))
            bad = good[:2] + "%02d" % ((int(good[2:4]) + 1) % 100) + good[4:]
            for value in (good, bad):
                out.append(("IBAN", value, int(iban_valid(value))))
    return out


def bic_lines():
    out = []
    for value in ["DEUTDEFF", "DEUTDEFF500", "COBADEHHXXX", "BNPAFRPP", "CHASUS33", "NWBKGB2L", "ABNANL2A",
                  "UBSWCHZH80A", "deutdeff", "DEUTDEF", "DEUTDEFF5", "DEU1DEFF", "BKAUATWW", "RZBAATWWXXX",
                  "PKOPPLPW", "BCITITMM", "HELADEF1RRS", "SOGEFRPPXXX", "POFICHBEXXX", "DABADKKK"]:
        out.append(("BIC", value, int(bic.is_valid(value))))
    return out


def main():
    today = datetime.date.today().isoformat()
    print("# python3-stdnum %s, %s" % (stdnum.__version__, today))
    for kind, value, verdict in vat_lines() + iban_lines() + bic_lines():
        print("%s\t%s\t%d" % (kind, value, verdict))


if __name__ == "__main__":
    main()
