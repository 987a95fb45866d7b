#pragma once

#include "fields/cents.h"
#include "fields/exact.h"
#include "fields/real.h"

#include <array>

namespace rechnado {

namespace detail {

// Where every value within the bound has the same cent (and, where asked, the same sign), decides
// it; returns whether it could.
template <class T> bool judge(const Real<T> &r, bool needsSign, Decided &d)
{
    if (!r.isNumber()) {
        d.kind = Decided::Kind::Impossible;
        return true;
    }
    if (!r.isFinite()) {
        d.kind = Decided::Kind::TooLarge;
        return true;
    }
    if (r.isUncertain())
        return false;
    static const T largest = scalbn(T(1), kWholeDigits);
    static const T half = T(1) / 2;
    // Twice the bound: room for the bound's own rounding.
    const T margin = (Bound::of(2) * r.bound()).template value<T>();
    if (!isFinite(margin))
        return false;
    const T magnitude = abs(r.value());
    if (magnitude - margin > largest) {
        d.kind = Decided::Kind::TooLarge;
        return true;
    }
    const bool signKnown = magnitude > margin || (magnitude == 0 && margin == 0);
    if (needsSign && !signKnown)
        return false;
    const T low = floor(100 * (signKnown ? magnitude - margin : T(0)) + half);
    if (low != floor(100 * (magnitude + margin) + half))
        return false;
    d.cents = low.template convert_to<std::uint64_t>();
    d.sign = r.value().sign();
    d.kind = d.cents > kMaxCents ? Decided::Kind::TooLarge : Decided::Kind::Value;
    return true;
}

bool judge(const Exact &x, Decided &d);

// What the most digits computed say, where even they could not decide (see Amount).
template <class T> void settle(const Real<T> &r, Decided &d)
{
    if (judge(r, false, d))
        return;
    static const T half = T(1) / 2;
    const T cents = floor(100 * abs(r.value()) + half);
    d.cents = cents > T(kMaxCents) ? kMaxCents + 1 : cents.template convert_to<std::uint64_t>();
    d.sign = r.value().sign();
    d.kind = d.cents > kMaxCents ? Decided::Kind::TooLarge : Decided::Kind::Value;
}

template <class R> R lift(const Amount &typed)
{
    if constexpr (std::is_same_v<R, Real<Amount>> || std::is_same_v<R, Exact>)
        return R(typed);
    else
        return R(typename std::remove_cvref_t<decltype(std::declval<R>().value())>(
            typed.str(std::numeric_limits<Amount>::max_digits10 - 1, std::ios_base::scientific)));
}

template <class R, std::size_t K> std::array<R, K> liftAll(const std::array<Amount, K> &typed)
{
    std::array<R, K> out;
    for (std::size_t i = 0; i < K; ++i)
        out[i] = lift<R>(typed[i]);
    return out;
}

} // namespace detail

// Decides each value a formula of typed numbers computes, as the comment at Amount says: in 50
// digits with its bound; where that is not enough, exactly; then in 100, 300 and 1000 digits. The
// formula is a generic callable: given the typed numbers as one number type (Real<Decimal<N>> or
// Exact) in an array, it returns its values in an array of the same type. needsSign has a bit for
// each value whose sign is shown even where its cent is 0 (a change: "+0,00" against "0,00").
template <std::size_t K, class Formula>
auto decideAll(const Formula &formula, const std::array<Amount, K> &typed, unsigned needsSign = 0)
{
    const auto first = formula(detail::liftAll<Real<Amount>>(typed));
    constexpr std::size_t N = std::tuple_size_v<std::remove_cvref_t<decltype(first)>>;
    std::array<Decided, N> out;
    std::array<bool, N> open{};
    bool any = false;
    for (std::size_t i = 0; i < N; ++i) {
        out[i].value = first[i].value();
        open[i] = !detail::judge(first[i], (needsSign >> i & 1) != 0, out[i]);
        any = any || open[i];
    }
    if (!any)
        return out;
    const auto exact = formula(detail::liftAll<Exact>(typed));
    const auto further = [&](auto approximation, bool last) {
        for (std::size_t i = 0; i < N; ++i) {
            if (!open[i])
                continue;
            if (last)
                detail::settle(approximation[i], out[i]);
            else
                open[i] = !detail::judge(approximation[i], (needsSign >> i & 1) != 0, out[i]);
        }
    };
    any = false;
    for (std::size_t i = 0; i < N; ++i) {
        open[i] = open[i] && !detail::judge(exact[i], out[i]);
        any = any || open[i];
    }
    if (any)
        further(formula(detail::liftAll<Real<Decimal<100>>>(typed)), false);
    if (std::find(open.begin(), open.end(), true) != open.end())
        further(formula(detail::liftAll<Real<Decimal<300>>>(typed)), false);
    if (std::find(open.begin(), open.end(), true) != open.end())
        further(formula(detail::liftAll<Real<Decimal<1000>>>(typed)), true);
    return out;
}

} // namespace rechnado
