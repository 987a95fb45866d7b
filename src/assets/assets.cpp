#include "assets/assets.h"

#include <QPixmapCache>
#include <cstring>

// NOLINTBEGIN: generated picture data
#include "assets/abouticon.xpm"
#include "assets/abouticon_2x.xpm"
#include "assets/ich.xpm"
#include "assets/ich2.xpm"
#include "assets/ich2_2x.xpm"
#include "assets/ich_2x.xpm"
#include "assets/tomato.xpm"
#include "assets/tomato_2x.xpm"
// NOLINTEND

namespace rechnado::assets {

QPixmap pixmap(const char *name, qreal devicePixelRatio)
{
    if (!name)
        return {};
    struct Entry {
        const char *name;
        const char *const *xpm;
        const char *const *xpm2x;
    };
    static constexpr Entry pictures[] = {
        {"tomato", tomato_xpm, tomato_2x_xpm},
        {"ich", ich_xpm, ich_2x_xpm},
        {"ich2", ich2_xpm, ich2_2x_xpm},
        {"abouticon", abouticon_xpm, abouticon_2x_xpm},
    };
    // Above 100 % the drawing at twice the size is taken, and set down (or up) smoothly to the
    // screen's pixels of the size shown: at 125 % and 150 % the small drawing blown up would show
    // stair-stepped edges. At 200 % it is taken as it is.
    const bool finer = devicePixelRatio > 1.0;
    const qreal ratio = finer ? devicePixelRatio : 1.0;
    // Each picture is read from its XPM text once per ratio; a window that shows it twice (as its icon
    // and as the tomato) and every later load share the one copy.
    const QString key = QStringLiteral("rechnado:%1@%2x").arg(QLatin1String(name)).arg(ratio);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    for (const Entry &entry : pictures) {
        if (std::strcmp(entry.name, name) != 0)
            continue;
        cached = QPixmap(finer ? entry.xpm2x : entry.xpm);
        if (finer && ratio != 2.0) {
            const QSize shown = (QSizeF(cached.size()) / 2.0 * ratio).toSize();
            cached = cached.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        cached.setDevicePixelRatio(ratio);
        QPixmapCache::insert(key, cached);
        return cached;
    }
    return {};
}

QIcon icon(const char *name)
{
    QIcon icon(pixmap(name));
    icon.addPixmap(pixmap(name, 2.0));
    return icon;
}

} // namespace rechnado::assets
