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
                     Overflow, setcontext)
from fractions import Fraction

# 100 digits, and no bound on the exponent: the oracle knows how large or small a value really is.
INEXACT = Context(prec=100, Emax=MAX_EMAX, Emin=MIN_EMIN, traps=[Overflow, DivisionByZero, InvalidOperation])
# Every operator on decimals (a minus sign, abs) counts in it too, not in the default 28 digits.
setcontext(INEXACT)
WHOLE_DIGITS = 13
# A number read from a field has at most 13 digits before the separator and 20 after it (leading and
# trailing zeros aside); any other is refused as having too many digits.
DECIMAL_PLACES = 20


def held(text):
    whole, _, decimals = text.lstrip("-").partition(",")
    return len(whole.lstrip("0")) <= WHOLE_DIGITS and len(decimals.rstrip("0")) <= DECIMAL_PLACES


class Impossible(Exception):
    """No real result: a division by zero, the logarithm of a number not above zero, a negative base
    raised to a fractional power."""


class Undecided(Exception):
    """Two infinitesimals of opposite signs met: the oracle cannot tell the result's side."""


def sgn(v):
    return (v > 0) - (v < 0)


def beside(a, b):
    """The sign of the sum of two infinitesimals of signs a and b."""
    if a and b and a != b:
        raise Undecided
    return a or b


class X:
    """A value computed exactly: a fraction wherever the result is rational (sums, differences,
    products, quotients and short whole powers of typed numbers), a decimal of 100 digits only after
    a fractional power or a logarithm, or a power too long to take exactly, where no half cent is
    to be met exactly. A power or quotient smaller than 10^-1000 is an infinitesimal of known sign
    (eps), so that 1,005 less such a power is known to lie below 1,005."""

    def __init__(self, value, eps=0):
        self.v = value
        self.eps = eps

    @staticmethod
    def typed(text):
        return X(Fraction(Decimal(text.replace(",", "."))))

    def exact(self):
        return isinstance(self.v, Fraction)

    def dec(self):
        if self.exact():
            return INEXACT.divide(Decimal(self.v.numerator), Decimal(self.v.denominator))
        return self.v

    def _op(self, o, exact, inexact, eps):
        o = o if isinstance(o, X) else X(Fraction(o))
        if self.exact() and o.exact():
            return X(exact(self.v, o.v), eps(o))
        return X(inexact(self.dec(), o.dec()), eps(o))

    def __add__(self, o):
        return self._op(o, lambda a, b: a + b, INEXACT.add, lambda o: beside(self.eps, o.eps))

    def __sub__(self, o):
        return self._op(o, lambda a, b: a - b, INEXACT.subtract, lambda o: beside(self.eps, -o.eps))

    def __mul__(self, o):
        def eps(o):
            if self.v == 0 and o.v == 0:
                return self.eps * o.eps
            return beside(sgn(self.v) * o.eps, sgn(o.v) * self.eps)
        return self._op(o, lambda a, b: a * b, INEXACT.multiply, eps)

    def __truediv__(self, o):
        o = o if isinstance(o, X) else X(Fraction(o))
        if o.v == 0:
            if o.eps and self.v:  # beyond every size a field shows
                return X(Decimal(sgn(self.v) * o.eps).scaleb(10**7))
            raise Impossible
        q = self._op(o, lambda a, b: a / b, INEXACT.divide,
                     lambda o: beside(self.eps * sgn(o.v), -sgn(self.v) * o.eps))
        if not q.exact() and q.v and q.v.adjusted() < -1000 and not q.eps:
            return X(Fraction(0), sgn(q.v))  # over a power beyond 10^1000: an infinitesimal too
        return q

    def __rtruediv__(self, o):
        return X(Fraction(o)) / self

    def __neg__(self):
        return X(-self.v, -self.eps)

    def __gt__(self, o):
        o = o if isinstance(o, X) else X(Fraction(o))
        return self.v > o.v or (self.v == o.v and self.eps > o.eps)

    def sign(self):
        return sgn(self.v) or self.eps


def int_root(n, k):
    """The whole k-th root of n >= 0 where there is one, by bisection."""
    low, high = 0, 1 << (n.bit_length() // k + 1)
    while low < high:
        mid = (low + high + 1) // 2
        if mid ** k <= n:
            low = mid
        else:
            high = mid - 1
    return low if low ** k == n else None


def power(base, exponent):
    b, e = base.v, exponent.v
    whole = e == int(e)
    if b < 0 and not whole:
        raise Impossible
    if b == 0:
        if e < 0:
            raise Impossible
        return X(Fraction(0))
    if base.eps or exponent.eps:
        raise Undecided
    size = max(len(str(b.numerator)), len(str(b.denominator))) if base.exact() else 0
    if base.exact() and exponent.exact() and whole and (abs(e) <= 400 or abs(e) * size <= 6000):
        return X(Fraction(b) ** int(e))
    if base.exact() and exponent.exact() and e.denominator <= 400 and abs(e.numerator) <= 400:
        top, bottom = int_root(b.numerator, e.denominator), int_root(b.denominator, e.denominator)
        if top is not None and bottom is not None:  # a root that comes out exactly
            return X(Fraction(top, bottom) ** e.numerator)
    magnitude = INEXACT.power(abs(base.dec()), exponent.dec())
    sign = -1 if b < 0 and int(e) % 2 else 1
    if magnitude.adjusted() < -1000:
        return X(Fraction(0), sign)
    return X(magnitude.copy_negate() if sign < 0 else magnitude)


def ln(x):
    if x.eps:
        raise Undecided
    if not x > 0:
        raise Impossible
    return X(INEXACT.ln(x.dec()))


def log_quotient(x, y):
    """ln x / ln y: a fraction p/q where x^q = y^p (small p and q), else in 100 digits."""
    lx, ly = ln(x), ln(y)
    if ly.v == 0:
        raise Impossible
    approx = lx.v / ly.v
    if x.exact() and y.exact():
        for q in range(1, 129):
            p = int((approx * q).to_integral_value())
            if abs(p) <= 128 and x.v ** q == y.v ** p:
                return X(Fraction(p, q))
    return X(approx)


def cents(x):
    """The exact value in whole cents, a half cent going away from zero; an infinitesimal that pulls
    the magnitude inwards keeps a value on the half cent below it."""
    if x.exact():
        twice = abs(x.v) * 200 + 1
        whole = math.floor(twice / 2)
        if twice.denominator == 1 and twice.numerator % 2 == 0 and x.eps * sgn(x.v) < 0:
            whole -= 1
    else:
        whole = int(x.v.copy_abs().quantize(Decimal("0.01"), rounding=ROUND_HALF_UP, context=Context(prec=200)).scaleb(2))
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
        return [("LZ", 1 / log_quotient(z / 100 + 1, e / a)), ("change", change(a, e)), ("diff", e - a)]
    if n == 8:
        return [("ZS", rate())]
    if n == 9:
        return [("P", (power(z / 100 + 1, t) - 1) * 100)]
    if n == 10:
        return [("LZ", 1 / log_quotient(z / 100 + 1, p / 100 + 1))]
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
    """What the press must write for typed German texts ("-" is an empty field): a wanted value too
    large writes nothing, a change or difference too large leaves its place empty ("toolarge") beside
    the rest, and a share greater than the whole is named whatever its size."""
    if not all(f == "-" or held(f) for f in fields):
        return "toolong"
    values = [X.typed(f) if f != "-" else X(Fraction(0)) for f in fields]
    try:
        shown = row(n, *values)
    except Impossible:
        return "impossible"
    except (DivisionByZero, InvalidOperation):
        return "impossible"
    except Overflow:
        return "toolarge"
    except Undecided:
        return None
    share = any(x is None for _, x in shown)
    if not share and not all(fits(x) for name, x in shown if name not in SIGNED):
        return "toolarge"
    return " ".join(name if x is None else "%s=%s" % (name, written(x, name in SIGNED) if fits(x) else "toolarge")
                    for name, x in shown)


def expected_plan(fields):
    if not all(held(f) for f in fields):
        return "toolong"
    rate, per_year, years, percent = (X.typed(f) for f in fields)
    if 0 in (rate.v, per_year.v, years.v, percent.v):
        return "missing"
    deposits = int(per_year.v * years.v)
    if per_year.v * years.v > 32767:
        return "deposits"
    factor = power(percent / 100 + 1, 1 / per_year)
    if deposits > 50 and factor.exact() and factor.v.denominator > 1:
        # A long plan by the sum's closed form: its power exact, or in 100 digits, or an infinitesimal.
        balance = factor * rate * (power(factor, X(Fraction(deposits))) - 1) / (factor - 1)
    else:
        balance = factor * rate
        for _ in range(deposits - 1):
            balance = (rate + balance) * factor
    paid = per_year * rate * years
    results = {"A": paid, "E": balance, "G": balance - paid, "P": balance * 100 / paid - 100}
    return " ".join("%s=%s" % (name, written(x) if fits(x) else "toolarge") for name, x in results.items())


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
            price = format((net * (1 + Decimal(p) / 100)).normalize(), "f").replace(".", ",")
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


# -- Solved for: typed amounts whose exact results land a hair from a half cent.

def first_at_most(a, b, m, w):
    """The smallest x >= 0 with (a*x + b) % m <= w, or None."""
    a, b = a % m, b % m
    if b <= w:
        return 0
    if a == 0:
        return None
    if 2 * a > m:  # (a x + b) mod m <= w just when ((m - a) x + w - b) mod m <= w: a step half as long
        return first_at_most(m - a, w - b, m, w)
    # For x > 0 the value wraps k >= 1 times: a*x lies in [m*k - b, m*k - b + w], which holds a
    # multiple of a exactly when (b - m*k) % a <= w, the same question one Euclid step down.
    k = first_at_most((-m) % a, ((-m) % a + b) % a, a, w)
    if k is None:
        return None
    return -(-(m * (k + 1) - b) // a)


def least(a, b, m, count):
    """The x in [0, count) with the least (a*x + b) % m."""
    low, high = 0, m - 1
    while low < high:
        mid = (low + high) // 2
        x = first_at_most(a, b, m, mid)
        if x is not None and x < count:
            high = mid
        else:
            low = mid + 1
    return first_at_most(a, b, m, low)


def decimal_text(f):
    """A fraction of denominator 10^20 as it is typed: "1234,5"."""
    whole, rest = divmod(f.numerator * 10**20 // f.denominator, 10**20)
    return str(whole) + ("," + ("%020d" % rest).rstrip("0") if rest else "")


def amount_near_half_cent(factor, below, places=20, large=False):
    """The typed amount s (at most 13 digits before the separator and `places` after it) whose exact
    product s * factor lies nearest a half cent in magnitude, just below it or just above it; with
    large, a product of 13 digits before the separator."""
    r = Fraction(100) * abs(factor) / 10**places  # 100 s |factor| = S A / B for s = S / 10^places
    A, B, m = r.numerator, r.denominator, 2 * r.denominator
    # On the scale of 2B, half cents are the odd multiples of B: 2 S A mod 2B just below B, or just
    # above it, with S = first + x.
    end = min(10 ** (13 + places), int(Fraction(10 ** (13 + places)) / abs(factor)))
    first = end // 10 if large else 1
    if below:
        x = least(-2 * A, B - 1 - 2 * A * first, m, end - first)
    else:
        x = least(2 * A, 2 * A * first - B - 1, m, end - first)
    return decimal_text(Fraction(first + x, 10**places))


def rate_text(rng, places):
    return "%d,%0*d" % (rng.randint(0, 99), places, rng.randrange(1, 10**places))


def nearest_of(rng, factor_of, below, tries=48):
    """Of several rates, the one whose solved amount lands nearest the half cent: (amount, rate)."""
    best = None
    for _ in range(tries):
        rate = ("-" if rng.random() < 0.3 else "") + rate_text(rng, 10)
        factor = factor_of(X.typed(rate).v)
        amount = amount_near_half_cent(factor, below, 10, True)
        value = abs(X.typed(amount).v * factor) * 100
        distance = abs(value - math.floor(value) - Fraction(1, 2))
        if best is None or distance < best[0]:
            best = (distance, amount, rate)
    return best[1], best[2]


def ten_places(rng):
    """Rows as the two a hostile user found: every number with at most 10 places, as a field of
    eleven characters takes them, a whole power or a plan's sum within about 10^-28 of a half cent;
    the amount solved for, the rate the best of several."""
    presses, plans = [], []
    for _ in range(10):
        for below in (True, False):
            t = rng.randint(2, 3)
            a, z = nearest_of(rng, lambda r: (1 + r / 100) ** t, below)
            presses.append((4, [a, "-", "-", str(t), z], None))
            a, z = nearest_of(rng, lambda r: (1 + r / 100) ** t - 1, below)
            presses.append((4, [a, "-", "-", str(t), z], None))
            e, z = nearest_of(rng, lambda r: 1 - (1 + r / 100) ** -t, below)
            presses.append((6, ["-", e, "-", str(t), z], None))
            years = rng.randint(2, 3)
            s, p = nearest_of(rng, lambda r: sum((1 + abs(r) / 100) ** j for j in range(1, years + 1)), below)
            plans.append(([s, "1", str(years), p.lstrip("-")], None))
    return presses, plans


def adversarial(rng):
    """Presses and plans whose exact results of 40 to 200 significant digits lie within about
    10^-30 of a half cent, below it and above it: amounts solved for with least() for every row
    that multiplies a typed amount, whole powers, the difference (negative ones among them) and the
    savings plan with one deposit a year and with several (exact roots, and a twelfth root that is
    irrational)."""
    presses, plans = [], []
    for _ in range(12):
        for below in (True, False):
            p = rate_text(rng, rng.randint(11, 20))
            k = 1 + X.typed(p).v / 100
            presses.append((2, [amount_near_half_cent(k, below), "-", p, "-", "-"], None))
            presses.append((3, ["-", amount_near_half_cent(1 / k, below), p, "-", "-"], None))
            presses.append((14, ["-", amount_near_half_cent(X.typed(p).v / 100, below), p, "-", "-"], None))
            presses.append((15, [amount_near_half_cent(100 / X.typed(p).v, below), "-", p, "-", "-"], None))
            z = ("-" if rng.random() < 0.4 else "") + rate_text(rng, rng.randint(6, 20))
            t = rng.randint(2, 6)
            b = 1 + X.typed(z).v / 100
            presses.append((4, [amount_near_half_cent(b**t, below), "-", "-", str(t), z], None))
            presses.append((4, [amount_near_half_cent(b**t - 1, below), "-", "-", str(t), z], None))
            presses.append((6, ["-", amount_near_half_cent(b**-t, below), "-", str(t), z], None))
            presses.append((6, ["-", amount_near_half_cent(1 - b**-t, below), "-", str(t), z], None))
            years = rng.randint(1, 8)
            p = rate_text(rng, rng.randint(6, 20))
            q = 1 + X.typed(p).v / 100
            balance = sum(q**j for j in range(1, years + 1))
            plans.append(([amount_near_half_cent(balance, below), "1", str(years), p], None))
            plans.append(([amount_near_half_cent(balance - years, below), "1", str(years), p], None))
            # Several deposits a year at a rate whose root per deposit comes out exactly.
            per_year = rng.choice((2, 4))
            q = 1 + Fraction(rng.randrange(1, 10**3), 10**(5 if per_year == 4 else 3) * rng.choice((1, 10, 100)))
            p = decimal_text((q**per_year - 1) * 100)
            balance = sum(q**j for j in range(1, per_year * years + 1))
            plans.append(([amount_near_half_cent(balance, below), str(per_year), str(years), p], None))
            # A twelfth root that is irrational: the factor in 100 digits is near enough to solve for.
            p = rate_text(rng, rng.randint(1, 6))
            q = power(X.typed(p) / 100 + 1, X(Fraction(1, 12)))
            balance = sum(INEXACT.power(q.v, j) for j in range(1, 12 * years + 1))
            plans.append(([amount_near_half_cent(Fraction(balance), below), "12", str(years), p], None))
    return presses, plans


def long_decimals(rng, count):
    """Savings plans typed with 11 to 20 places after the separator."""
    for _ in range(count):
        places = rng.randint(11, 20)
        yield ["%d,%0*d" % (rng.randrange(10**rng.randint(0, 9)), places, rng.randrange(1, 10**places)),
               str(rng.choice((1, 2, 4, 12))), str(rng.randint(1, 10)), rate_text(rng, places)], None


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
    (2, ["1", "-", "0,4999999999999999999999999999999999999999", "-", "-"], "toolong"),
    (2, ["1", "-", "0,49999999999999999999", "-", "-"], "B2=1,00 diff=+0,00"),
    (1, ["12345678901234", "1", "-", "-", "-"], "toolong"),
    (1, ["0,01", "99999999999", "-", "-", "-"], "change=toolarge diff=+99999999998,99"),
    (13, ["99999999999", "0,0000000001", "-", "-", "-"], "P=toolarge share"),
    (4, ["2560376799582,2186924656", "-", "-", "2", "85,67259468"],
     "B2=8826722968943,64 change=+244,74 diff=+6266346169361,43"),
    (4, ["1,005", "-", "-", "100000000", "-90"], "B2=0,00 change=-100,00 diff=-1,00"),
    (8, ["-", "-", "0,01000025", "2", "-"], "ZS=0,01"),
    (7, ["100", "110", "-", "-", "114,358881"], "LZ=0,13 change=+10,00 diff=+10,00"),
    (2, ["1234567890,99", "-", "-0,0000000001", "-", "-"], "B2=1234567890,99 diff=0,00"),
    (4, ["1,005", "-", "-", "50000", "-90"], "B2=0,00 change=-100,00 diff=-1,00"),
    (6, ["-", "1,005", "-", "50000", "900"], "B1=0,00 change=toolarge diff=+1,00"),
    (6, ["-", "2000", "-", "99999999999", "5"], "B1=0,00 change=toolarge diff=+2000,00"),
    (7, ["1000", "1000,005", "-", "-", "5"], "LZ=0,00 change=+0,00 diff=+0,01"),
    (6, ["-", "99999,995", "-", "1898", "535"], "B1=0,00 change=toolarge diff=+99999,99"),
    (6, ["-", "9999999999999,995", "-", "1898", "535"], "B1=0,00 change=toolarge diff=+9999999999999,99"),
    (4, ["1234567890123,005", "-", "-", "458", "-99,99999980926513671875"],
     "B2=0,00 change=-100,00 diff=-1234567890123,00"),
    (6, ["-", "9999999999999,995", "-", "458", "53687088000"], "B1=0,00 change=toolarge diff=+9999999999999,99"),
]
KNOWN_PLANS = [
    (["1", "1", "32767", "1"], "A=32767,00 E=toolarge G=toolarge P=toolarge"),
    (["448512051561,1353149485", "1", "2", "75,7613318103"],
     "A=897024103122,27 E=2173856237215,26 G=1276832134092,99 P=142,34"),
    (["0,12345678901", "12", "10", "5"], "A=14,81 E=19,13 G=4,32 P=29,16"),
    (["2", "2", "1", "10,25"], "A=4,00 E=4,31 G=0,31 P=7,63"),
    (["1000", "1", "3", "10"], "A=3000,00 E=3641,00 G=641,00 P=21,37"),
    (["1", "1", "32768", "1"], "deposits"),
    (["0,005", "4", "8000", "-93,75"], "A=160,00 E=0,00 G=-160,00 P=-100,00"),
    (["0,0025", "0,001", "2000", "-99,99"], "A=0,01 E=0,00 G=0,00 P=-100,00"),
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
    solved_presses, solved_plans = adversarial(random.Random(4711))
    old_presses, old_plans = ten_places(random.Random(1213))
    solved_presses += old_presses
    solved_plans += old_plans
    presses = [(n, f, None) for n, f in list(random_presses(rng, 30000)) + list(tie_presses(rng, 30000)) +
               list(edge_presses(rng, 6000))] + KNOWN + solved_presses
    plan_list = [([amount(rng), str(rng.choice((1, 1, 2, 4, 12))), str(rng.randint(1, 6)), percent(rng, 1, 100)], None)
                 for _ in range(4000)] + [([amount(rng), "12", str(rng.randint(20, 40)), percent(rng, 1, 100)], None)
                                          for _ in range(100)] + list(long_decimals(rng, 300)) + KNOWN_PLANS + solved_plans
    requests = ["v %s" % format(v, "f") for v in numbers]
    requests += ["r %d %s" % (n >= 13, " ".join(f)) for n, f, _ in presses]
    requests += ["s " + " ".join(f) for f, _ in plan_list]
    answers = subprocess.run([probe], input="\n".join(requests) + "\n", capture_output=True, text=True,
                             check=True).stdout.splitlines()
    if len(answers) != len(requests):
        sys.exit("cents oracle: %d answers to %d requests" % (len(answers), len(requests)))

    failures = []
    undecided = 0
    for v, answer in zip(numbers, answers):
        if answer != written(X(Fraction(v))):
            failures.append("%s: wrote %s, exact %s" % (v, answer, written(X(Fraction(v)))))
    answers = answers[len(numbers):]
    for (n, fields, known), answer in zip(presses, answers):
        exact = expected_press(n, fields)
        if exact is None:
            undecided += 1
            continue
        if answer != exact or (known is not None and known != exact):
            failures.append("row %d %s: wrote %s, exact %s%s" % (
                n, " ".join(fields), answer, exact, "" if known is None else ", by hand " + known))
    for (fields, known), answer in zip(plan_list, answers[len(presses):]):
        exact = expected_plan(fields)
        if answer != exact or (known is not None and known != exact):
            failures.append("plan %s: wrote %s, exact %s%s" % (
                " ".join(fields), answer, exact, "" if known is None else ", by hand " + known))
    print("cents oracle: %d numbers, %d presses (%d solved for a half cent), %d plans (%d solved for); %d wrong, "
          "%d the oracle cannot decide" % (len(numbers), len(presses), len(solved_presses), len(plan_list),
                                            len(solved_plans), len(failures), undecided))
    for failure in failures[:30]:
        print("  " + failure)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
