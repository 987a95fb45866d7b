#!/usr/bin/env python3
"""Checks every written cent against exact decimal arithmetic (Python's decimal at 100 digits).

Runs cents_probe (the program's own number writing and solvers) on decimals of every size, on half
cents and their nearest neighbours, on presses of all fifteen solver rows and on savings plans with
typed numbers: random ones, prices that end on half cents, rates a hair from -100 %, tiny rates over
very long terms, amounts a hair from a half cent, and results just below and above the largest a
field shows. Each written text must be the cent of the exact result, a half cent going away from
zero, with no tolerance; a press whose result has more than 13 digits before the separator must
write nothing and say so.

Usage: cents_oracle.py path/to/cents_probe [seed]
"""
import random
import subprocess
import sys
import math
from decimal import (MAX_EMAX, MIN_EMIN, ROUND_HALF_UP, Context, Decimal, DivisionByZero, InvalidOperation,
                     Overflow)
from fractions import Fraction

# 100 digits, and no bound on the exponent: the oracle knows how large or small a value really is.
INEXACT = Context(prec=100, Emax=MAX_EMAX, Emin=MIN_EMIN, traps=[Overflow, DivisionByZero, InvalidOperation])
WHOLE_DIGITS = 13
# A number read from a field has at most 13 digits before the separator and 10 after it (leading and
# trailing zeros aside); any other is no number to count with.
DECIMAL_PLACES = 10


def held(text):
    whole, _, decimals = text.lstrip("-").partition(",")
    return len(whole.lstrip("0")) <= WHOLE_DIGITS and len(decimals.rstrip("0")) <= DECIMAL_PLACES


class Impossible(Exception):
    """No real result: a division by zero, the logarithm of a number not above zero, a negative base
    raised to a fractional power."""


class X:
    """A value computed exactly: a fraction wherever the result is rational (sums, differences,
    products, quotients and short whole powers of typed numbers), a decimal of 100 digits only after
    a fractional power or a logarithm, or a power too long to take exactly, where no half cent is
    to be met exactly."""

    def __init__(self, value):
        self.v = value

    @staticmethod
    def typed(text):
        return X(Fraction(Decimal(text.replace(",", "."))))

    def exact(self):
        return isinstance(self.v, Fraction)

    def dec(self):
        if self.exact():
            return INEXACT.divide(Decimal(self.v.numerator), Decimal(self.v.denominator))
        return self.v

    def _op(self, o, exact, inexact):
        o = o if isinstance(o, X) else X(Fraction(o))
        if self.exact() and o.exact():
            return X(exact(self.v, o.v))
        return X(inexact(self.dec(), o.dec()))

    def __add__(self, o):
        return self._op(o, lambda a, b: a + b, INEXACT.add)

    def __sub__(self, o):
        return self._op(o, lambda a, b: a - b, INEXACT.subtract)

    def __mul__(self, o):
        return self._op(o, lambda a, b: a * b, INEXACT.multiply)

    def __truediv__(self, o):
        o = o if isinstance(o, X) else X(Fraction(o))
        if o.v == 0:
            raise Impossible
        return self._op(o, lambda a, b: a / b, INEXACT.divide)

    def __rtruediv__(self, o):
        return X(Fraction(o)) / self

    def __neg__(self):
        return X(-self.v)

    def __gt__(self, o):
        return self.v > (o.v if isinstance(o, X) else o)

    def sign(self):
        return (self.v > 0) - (self.v < 0)


def power(base, exponent):
    b, e = base.v, exponent.v
    whole = e == int(e)
    if b < 0 and not whole:
        raise Impossible
    if b == 0:
        if e < 0:
            raise Impossible
        return X(Fraction(0))
    if base.exact() and exponent.exact() and whole and abs(e) <= 400:
        return X(Fraction(b) ** int(e))
    magnitude = INEXACT.power(abs(base.dec()), exponent.dec())
    return X(-magnitude if b < 0 and int(e) % 2 else magnitude)


def ln(x):
    if not x > 0:
        raise Impossible
    return X(INEXACT.ln(x.dec()))


def cents(x):
    """The exact value in whole cents, a half cent going away from zero."""
    if x.exact():
        whole = math.floor(abs(x.v) * 100 + Fraction(1, 2))
    else:
        whole = int(abs(x.v).quantize(Decimal("0.01"), rounding=ROUND_HALF_UP, context=Context(prec=200)) * 100)
    return whole * x.sign()


def written(x, signed=False):
    """German "0.00" of the exact value: "-" only where the cent is not zero, "+" before a signed
    value greater than zero."""
    c = cents(x)
    text = "%d,%02d" % divmod(abs(c), 100)
    if c < 0:
        text = "-" + text
    return "+" + text if signed and x > 0 else text


def fits(x):
    """At most 13 digits before the separator, once rounded to the cent."""
    magnitude = abs(x.v) if x.exact() else x.v.copy_abs()
    return magnitude < Fraction(Decimal("9" * WHOLE_DIGITS + ".995"))


def change(a, e):
    return (e - a) * 100 / a


# Per row: the pattern of typed fields (B1 B2 % LZ ZS), von, and what the press writes, in its order.
def row(n, a, e, p, t, z):
    rate = lambda: (power(p / 100 + 1, 1 / t) - 1) * 100
    if n == 1:
        return [("change", change(a, e)), ("diff", e - a)]
    if n in (2, 11):
        E = p / 100 * a + a
        return ([("ZS", rate())] if n == 11 else []) + [("B2", E), ("diff", E - a)]
    if n in (3, 12):
        A = e / (p / 100 + 1)
        return ([("ZS", rate())] if n == 12 else []) + [("B1", A), ("diff", e - A)]
    if n == 4:
        E = power(z / 100 + 1, t) * a
        return [("B2", E), ("change", change(a, E)), ("diff", E - a)]
    if n == 5:
        return [("ZS", (power(e / a, 1 / t) - 1) * 100), ("change", change(a, e)), ("diff", e - a)]
    if n == 6:
        A = e / power(z / 100 + 1, t)
        return [("B1", A), ("change", change(A, e)), ("diff", e - A)]
    if n == 7:
        return [("LZ", 1 / (ln(z / 100 + 1) / ln(e / a))), ("change", change(a, e)), ("diff", e - a)]
    if n == 8:
        return [("ZS", rate())]
    if n == 9:
        return [("P", (power(z / 100 + 1, t) - 1) * 100)]
    if n == 10:
        return [("LZ", 1 / (ln(z / 100 + 1) / ln(p / 100 + 1)))]
    # A share greater than the whole shows its value, then no difference.
    if n == 13:
        share = a * 100 / e
        return [("P", share)] + ([("share", None)] if share > 100 else [("diff", e - a)])
    if n == 14:
        A = e * p / 100
        return [("B1", A)] + ([("share", None)] if p > 100 else [("diff", e - A)])
    if n == 15:
        E = a * 100 / p
        return [("B2", E)] + ([("share", None)] if p > 100 else [("diff", E - a)])
    raise ValueError(n)


PATTERNS = {1: "BB...", 2: "B.P..", 3: ".BP..", 4: "B..LZ", 5: "BB.L.", 6: ".B.LZ", 7: "BB..Z", 8: "..PL.",
            9: "...LZ", 10: "..P.Z", 11: "B.PL.", 12: ".BPL.", 13: "BB...", 14: ".BP..", 15: "B.P.."}
SIGNED = {"change", "diff"}


def expected_press(n, fields):
    """What the press must write for typed German texts ("-" is an empty field)."""
    if not all(f == "-" or held(f) for f in fields):
        return "impossible"
    values = [X.typed(f) if f != "-" else X(Fraction(0)) for f in fields]
    try:
        shown = row(n, *values)
    except Impossible:
        return "impossible"
    except (DivisionByZero, InvalidOperation):
        return "impossible"
    except Overflow:
        return "toolarge"
    if not all(fits(x) for _, x in shown if x is not None):
        return "toolarge"
    return " ".join(name if x is None else "%s=%s" % (name, written(x, name in SIGNED)) for name, x in shown)


def expected_plan(fields):
    rate, per_year, years, percent = (X.typed(f) for f in fields)
    deposits = int(per_year.v * years.v)
    if per_year.v * years.v > 32767:
        return "deposits"
    try:
        factor = power(percent / 100 + 1, 1 / per_year)
        if deposits > 50:
            factor = X(factor.dec())  # a long plan in 100 digits: no half cent to meet there
        balance = factor * rate
        for _ in range(deposits - 1):
            balance = (rate + balance) * factor
        paid = per_year * rate * years
        results = {"A": paid, "E": balance, "G": balance - paid, "P": balance * 100 / paid - 100}
    except Overflow:
        return "toolarge"
    if not all(fits(x) for x in results.values()):
        return "toolarge"
    return " ".join("%s=%s" % (name, written(x)) for name, x in results.items())


# -- What is typed.

def amount(rng):
    """An amount as people type it: up to 11 characters, often with cents."""
    whole = rng.randrange(1, 10 ** rng.randint(1, 8))
    return str(whole) + rng.choice(("", ",%02d" % rng.randrange(100), ",5", ",%03d" % rng.randrange(1000)))


def percent(rng, low=-99, high=1000):
    if rng.random() < 0.5:
        return str(rng.randint(low, high) or 19)
    return "%d,%s" % (rng.randint(0, 40), rng.choice(("5", "25", "45", "75", "125")))


def random_presses(rng, count):
    for _ in range(count):
        n = rng.randint(1, 15)
        fields = []
        for mark in PATTERNS[n]:
            fields.append({".": lambda: "-", "B": lambda: amount(rng),
                           "P": lambda: percent(rng, 1, 100) if n >= 13 else percent(rng),
                           "L": lambda: str(rng.randint(1, 30)) + rng.choice(("", "", ",5")),
                           "Z": lambda: percent(rng, 1, 100)}[mark]())
        yield n, fields


def tie_presses(rng, count):
    """Prices with whole percentages, and amounts whose net ends on a half cent: quotients that end
    exactly on one (2,86225 at 7 % is 2,675)."""
    for _ in range(count):
        n = rng.choice((2, 3, 11, 12, 14, 15))
        p = rng.randint(1, 100) if n >= 13 else rng.choice([q for q in range(-99, 1001) if q])
        price = "%d,%02d" % (rng.randint(0, 99999), rng.randrange(1, 100))
        if n in (3, 12) and rng.random() < 0.5:
            net = Decimal(rng.randint(0, 99999)) + Decimal(rng.randrange(1, 200, 2)) / 200
            price = str((net * (1 + Decimal(p) / 100)).normalize()).replace(".", ",")
        fields = {"B": price, "P": str(p), "L": str(rng.randint(1, 30)), ".": "-"}
        yield n, [fields[m] if m in fields else "-" for m in PATTERNS[n]]


def edge_presses(rng, count):
    """Rates a hair from -100 %, tiny rates over very long terms, amounts a hair from a half cent,
    and results around the largest a field shows."""
    for _ in range(count):
        kind = rng.randrange(5)
        if kind == 0:
            hair = "-%s" % (Decimal(100) + Decimal(rng.choice((-1, 1)) * rng.randint(1, 1000)) / 10**7)
            n = rng.choice((2, 3, 8, 10, 11, 12))
            fields = {"B": amount(rng), "P": hair.replace(".", ","), "L": str(rng.randint(1, 30)),
                      "Z": percent(rng, 1, 100)}
        elif kind == 1:
            n = rng.choice((4, 6, 9))
            fields = {"B": amount(rng), "L": str(rng.randint(10**10, 99999999999)),
                      "Z": rng.choice(("0,%s%d" % ("0" * rng.randint(8, 9), rng.randint(1, 9)),
                                       "-%d,%d" % (rng.randint(50, 99), rng.randint(0, 9))))}
        elif kind == 2:
            n = rng.choice((1, 13, 14, 15))
            base = Decimal(rng.randint(0, 10**6)) + Decimal(rng.randrange(1, 200, 2)) / 200
            hair = base + Decimal(rng.choice((-5, 5))) / 10**13
            fields = {"B": str(hair).replace(".", ","), "P": "100"}
            if n in (1, 13):
                fields["B"] = None
        elif kind == 3:
            n = rng.choice((2, 14, 15))
            fields = {"B": str(rng.randint(10**10, 10**11 - 1)), "P": str(rng.randint(8000, 10100))}
        else:
            n = 4
            fields = {"B": str(rng.randint(10**9, 10**11 - 1)), "L": str(rng.randint(20, 60)),
                      "Z": str(rng.randint(5, 15))}
        typed = []
        for m in PATTERNS[n]:
            if m == "." or (m in "LZ" and n >= 13):
                typed.append("-")
            elif fields.get(m) is None:
                typed.append(amount(rng))
            else:
                typed.append(fields[m])
        yield n, typed


# The rows a person checked by hand, with the answers a person gives.
KNOWN = [
    (3, ["-", "5000", "-99,9999999", "-", "-"], "B1=5000000000000,00 diff=-4999999995000,00"),
    (4, ["99999999999", "-", "-", "99999999999", "0,000000001"], "B2=271828182839,11 change=+171,83 diff=+171828182840,11"),
    (4, ["1000000000", "-", "-", "29", "10"], "B2=15863092971,71 change=+1486,31 diff=+14863092971,71"),
    (15, ["99999999999", "-", "0,000000001", "-", "-"], "toolarge"),
    (3, ["-", "2,86225", "7", "-", "-"], "B1=2,68 diff=+0,19"),
    (6, ["-", "608,58", "-", "1", "26,125"], "B1=482,52 change=+26,13 diff=+126,06"),
    (2, ["2,5", "-", "7", "-", "-"], "B2=2,68 diff=+0,18"),
    (2, ["99999999999", "-", "9000", "-", "-"], "B2=9099999999909,00 diff=+8999999999910,00"),
    (2, ["99999999999", "-", "10000", "-", "-"], "toolarge"),
    (13, ["300", "200", "-", "-", "-"], "P=150,00 share"),
    (1, ["100", "100", "-", "-", "-"], "change=0,00 diff=0,00"),
    (7, ["1000", "1000", "-", "-", "5"], "impossible"),
    (4, ["1000", "-", "-", "99999999999", "5"], "toolarge"),
    (6, ["-", "1", "-", "100000000", "-90"], "toolarge"),
    (4, ["1", "-", "-", "100000000", "-90"], "B2=0,00 change=-100,00 diff=-1,00"),
    (2, ["1", "-", "0,0000000001", "-", "-"], "B2=1,00 diff=+0,00"),
    (2, ["1", "-", "0,4999999999999999999999999999999999999999", "-", "-"], "impossible"),
    (1, ["12345678901234", "1", "-", "-", "-"], "impossible"),
    (2, ["1234567890,99", "-", "-0,0000000001", "-", "-"], "B2=1234567890,99 diff=0,00"),
]
KNOWN_PLANS = [
    (["1", "1", "32767", "1"], "toolarge"),
    (["1000", "1", "3", "10"], "A=3000,00 E=3641,00 G=641,00 P=21,37"),
    (["1", "1", "32768", "1"], "deposits"),
]


def values(rng):
    """Decimals of up to 40 significant digits: random ones, half cents and their neighbours in the
    40th digit."""
    out = []
    for decade in range(-3, 14):
        for _ in range(400):
            digits = rng.randint(1, 40)
            out.append(Decimal(rng.randrange(10 ** (digits - 1), 10**digits)).scaleb(decade - digits + 1))
            half = Decimal(rng.randrange(10 ** (decade + 2) if decade >= -2 else 1)) / 100 + Decimal("0.005")
            step = Decimal(1).scaleb(half.adjusted() - 39)
            out += [half, half + step, half - step]
    return out + [-v for v in rng.sample(out, 5000)]


def main():
    probe = sys.argv[1]
    rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 20261213)
    numbers = values(rng)
    presses = [(n, f, None) for n, f in list(random_presses(rng, 30000)) + list(tie_presses(rng, 30000)) +
               list(edge_presses(rng, 6000))] + KNOWN
    plan_list = [([amount(rng), str(rng.choice((1, 1, 2, 4, 12))), str(rng.randint(1, 6)), percent(rng, 1, 100)], None)
                 for _ in range(4000)] + [([amount(rng), "12", str(rng.randint(20, 40)), percent(rng, 1, 100)], None)
                                          for _ in range(100)] + KNOWN_PLANS
    requests = ["v %s" % format(v, "f") for v in numbers]
    requests += ["r %d %s" % (n >= 13, " ".join(f)) for n, f, _ in presses]
    requests += ["s " + " ".join(f) for f, _ in plan_list]
    answers = subprocess.run([probe], input="\n".join(requests) + "\n", capture_output=True, text=True,
                             check=True).stdout.splitlines()
    if len(answers) != len(requests):
        sys.exit("cents oracle: %d answers to %d requests" % (len(answers), len(requests)))

    failures = []
    for v, answer in zip(numbers, answers):
        if answer != written(X(Fraction(v))):
            failures.append("%s: wrote %s, exact %s" % (v, answer, written(X(Fraction(v)))))
    answers = answers[len(numbers):]
    for (n, fields, known), answer in zip(presses, answers):
        exact = expected_press(n, fields)
        if answer != exact or (known is not None and known != exact):
            failures.append("row %d %s: wrote %s, exact %s%s" % (
                n, " ".join(fields), answer, exact, "" if known is None else ", by hand " + known))
    for (fields, known), answer in zip(plan_list, answers[len(presses):]):
        exact = expected_plan(fields)
        if answer != exact or (known is not None and known != exact):
            failures.append("plan %s: wrote %s, exact %s%s" % (
                " ".join(fields), answer, exact, "" if known is None else ", by hand " + known))
    print("cents oracle: %d numbers, %d presses, %d plans; %d wrong" % (
        len(numbers), len(presses), len(plan_list), len(failures)))
    for failure in failures[:30]:
        print("  " + failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
