#include "forms/StandardIcons.h"

#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QProxyStyle>
#include <QWidget>
#include <tuple>

namespace {

class SharedIconsStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // An icon asked without an option depends only on which it is, the
    // direction it is read in (the arrows) and the icon theme; one asked with
    // an option is made as asked.
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (option) return QProxyStyle::standardIcon(which, option, widget);
        const Key key{which, widget ? widget->layoutDirection() : QGuiApplication::layoutDirection(),
                      QIcon::themeName()};
        auto found = icons_.constFind(key);
        if (found != icons_.constEnd()) return *found;
        return *icons_.insert(key, QProxyStyle::standardIcon(which, option, widget));
    }

private:
    struct Key {
        StandardPixmap which;
        Qt::LayoutDirection direction;
        QString theme;
        bool operator==(const Key& other) const {
            return std::tie(which, direction, theme) == std::tie(other.which, other.direction, other.theme);
        }
    };
    friend size_t qHash(const Key& key, size_t seed = 0) {
        return qHashMulti(seed, static_cast<int>(key.which), static_cast<int>(key.direction), key.theme);
    }

    mutable QHash<Key, QIcon> icons_;
};

}  // namespace

QStyle* WithSharedStandardIcons(QStyle* base) { return new SharedIconsStyle(base); }
