#include "fields/numbertext.h"

#include "fields/exact.h"

#include <algorithm>
#include <string>

namespace rechnado {

namespace {

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Rewrites a locale number text in the C locale's spelling, or returns nothing when it is not one.
// "-", the only minus a keyboard types, is a minus sign under every locale, beside the locale's own
// (U+2212 under Swedish or Finnish settings, for one).
std::optional<QString> canonical(const QString &text, const QLocale &locale)
{
    const QString minus = locale.negativeSign();
    const QString point = locale.decimalPoint();
    QString out;
    qsizetype i = 0;
    if (text.startsWith(u'-')) {
        out += u'-';
        i = 1;
    } else if (!minus.isEmpty() && text.startsWith(minus)) {
        out += u'-';
        i = minus.size();
    }
    bool digits = false;
    bool separator = false;
    while (i < text.size()) {
        if (isAsciiDigit(text[i])) {
            out += text[i];
            digits = true;
            ++i;
        } else if (!separator && QStringView(text).sliced(i).startsWith(point)) {
            out += u'.';
            separator = true;
            i += point.size();
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    return out;
}

// The digit groupings a person of the locale writes: its own, and under German settings that group
// with a space (de_AT in Qt 6.4 groups with a no-break space) also the point, as banks and shops
// there write amounts ("€ 1.234,56"); there the point cannot be the decimal separator.
QList<QChar> groupings(const QLocale &locale)
{
    QList<QChar> marks;
    const QString group = locale.groupSeparator();
    if (group.size() == 1)
        marks << group.front();
    if (locale.language() == QLocale::German && locale.decimalPoint() == u"," && group != u".")
        marks << QChar(u'.');
    return marks;
}

// The digit grouping of a number text taken out, where it stands at valid places: groups of three
// digits from the decimal separator leftwards, the first of one to three and not starting with 0;
// none in the fraction; one grouping mark throughout. The grouping a locale writes as a (no-break)
// space or a typographic apostrophe is also taken when it comes as a plain one. Text grouped
// otherwise comes back as it was.
QString withoutGrouping(const QString &text, const QLocale &locale)
{
    for (const QChar g : groupings(locale)) {
        QString plain = text;
        if (g.isSpace())
            for (const QChar blank : {QChar(u' '), QChar(0x00A0), QChar(0x202F)})
                plain.replace(blank, g);
        if (g == QChar(0x2019))
            plain.replace(u'\'', g);
        if (!plain.contains(g))
            continue;
        const qsizetype sign = plain.startsWith(u'-') ? 1 : 0;
        qsizetype point = plain.indexOf(locale.decimalPoint());
        if (point < 0)
            point = plain.size();
        if (plain.indexOf(g, point) >= 0)
            return text;
        const QStringList groups = plain.sliced(sign, point - sign).split(g);
        for (qsizetype i = 0; i < groups.size(); ++i) {
            const qsizetype size = groups[i].size();
            if (!std::all_of(groups[i].begin(), groups[i].end(), isAsciiDigit) || size > 3 ||
                (i > 0 && size != 3) || size == 0 || (i == 0 && groups[i].startsWith(u'0')))
                return text;
        }
        return plain.left(sign) + groups.join(QString()) + plain.sliced(point);
    }
    return text;
}

} // namespace

bool isNumeric(const QString &text, const QLocale &locale)
{
    return canonical(text, locale).has_value();
}

Reading readNumber(const QString &text, const QLocale &locale)
{
    const std::optional<QString> c = canonical(text, locale);
    if (!c)
        return {};
    // The digits that count: before the separator from the first that is not 0, after it up to the
    // last that is not 0.
    QString whole = c->section(u'.', 0, 0);
    whole.remove(u'-');
    QString decimals = c->section(u'.', 1);
    while (whole.startsWith(u'0'))
        whole.remove(0, 1);
    while (decimals.endsWith(u'0'))
        decimals.chop(1);
    if (whole.size() > kWholeDigits || decimals.size() > kDecimalPlaces)
        return {Reading::Kind::TooManyDigits, 0};
    if (whole.isEmpty() && decimals.isEmpty())
        return {Reading::Kind::Number, 0};
    return {Reading::Kind::Number, Amount(c->toStdString())};
}

std::optional<Amount> toNumber(const QString &text, const QLocale &locale)
{
    Reading r = readNumber(text, locale);
    if (r.kind != Reading::Kind::Number)
        return std::nullopt;
    return std::move(r.value);
}

Reading::Kind readField(const QString &text, Amount &variable, const QLocale &locale)
{
    Reading r = readNumber(text, locale);
    if (r.kind == Reading::Kind::Number)
        variable = std::move(r.value);
    return r.kind;
}

std::optional<QString> reducePastedNumber(const QString &pasted, Holds holds, const QLocale &locale)
{
    QString text = pasted.trimmed();
    const auto dropEnd = [&text](const QString &sign) {
        if (!sign.isEmpty() && text.endsWith(sign))
            text = text.chopped(sign.size()).trimmed();
    };
    const QString symbol = locale.currencySymbol(QLocale::CurrencySymbol);
    const QString iso = locale.currencySymbol(QLocale::CurrencyIsoCode);
    dropEnd(QStringLiteral("%"));
    dropEnd(symbol);
    dropEnd(iso);
    for (const QString &sign : {symbol, iso})
        if (!sign.isEmpty() && text.startsWith(sign))
            text = text.sliced(sign.size()).trimmed();
    // A plus sign before the number, not before another sign ("+-5" is no number).
    if (text.startsWith(u'+') && !text.sliced(1).startsWith(u'-') &&
        !text.sliced(1).startsWith(locale.negativeSign()))
        text = text.sliced(1);
    // The locale's own minus (U+2212 under Swedish settings) is the minus a keyboard types.
    const QString minus = locale.negativeSign();
    if (minus != u"-" && !minus.isEmpty() && text.startsWith(minus))
        text = u'-' + text.sliced(minus.size());
    if (holds == Holds::Money)
        text = withoutGrouping(text, locale);
    if (!isNumeric(text, locale))
        return std::nullopt;
    return text;
}

QString formatFixed2(const Decided &value, const QLocale &locale)
{
    Q_ASSERT(value.fits());
    QString text = QString::number(value.cents);
    // Digits and "-" as a keyboard types them, so that whatever is written can be typed or pasted
    // back into a field; only the decimal separator is the locale's. "-0,00" tells the user nothing
    // that "0,00" does not.
    if (text.size() < 3)
        text.prepend(QString(3 - text.size(), u'0'));
    text.insert(text.size() - 2, locale.decimalPoint());
    return value.sign < 0 && value.cents != 0 ? u'-' + text : text;
}

QString formatFixed2(const Amount &exact, const QLocale &locale)
{
    const Decided d = decideDecimal(exact);
    if (d.fits())
        return formatFixed2(d, locale);
    // Too many digits for a field, written all the same: floor(|x| * 100 + 1/2) of the fraction.
    const Exact::Rational r = Exact(exact).value();
    QString text =
        QString::fromStdString(((200 * abs(numerator(r)) + denominator(r)) / (2 * denominator(r))).str());
    text.insert(text.size() - 2, locale.decimalPoint());
    return r < 0 ? u'-' + text : text;
}

QString formatSigned(const Decided &value, const QLocale &locale)
{
    const QString text = formatFixed2(value, locale);
    return value.sign > 0 ? QStringLiteral("+") + text : text;
}

QString formatSigned(const Amount &exact, const QLocale &locale)
{
    return formatSigned(decideDecimal(exact), locale);
}

bool isWritable(const Amount &exact)
{
    return decideDecimal(exact).fits();
}

} // namespace rechnado
