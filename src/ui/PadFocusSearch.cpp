#include "ui/PadFocusSearch.h"

#include <QRect>
#include <QScrollArea>
#include <QTabBar>
#include <QWidget>
#include <algorithm>
#include <limits>

namespace {

// A control off to the side costs this many times its sideways distance.
constexpr int sidewaysWeight = 3;

bool isPadReachable(const QWidget* widget) {
    return widget->isVisible() && widget->isEnabled() && !widget->focusProxy() &&
           (widget->focusPolicy() & Qt::TabFocus) && !qobject_cast<const QTabBar*>(widget) &&
           !qobject_cast<const QScrollArea*>(widget);
}

QRect rectIn(const QWidget* scope, const QWidget* widget) {
    return QRect(widget->mapTo(scope, QPoint(0, 0)), widget->size());
}

// How far apart two spans of one axis are; 0 when they overlap.
int gapBetween(int firstStart, int firstEnd, int secondStart, int secondEnd) {
    return std::max({0, secondStart - firstEnd, firstStart - secondEnd});
}

// The cost of going from `from` to `to` in the direction, or -1 when `to` does not lie that
// way: when its near edge is not past the centre of `from`.
int costOf(const QRect& from, const QRect& to, PadDirection direction) {
    bool liesThatWay = false;
    switch (direction) {
    case PadDirection::Up:
        liesThatWay = to.bottom() < from.center().y();
        break;
    case PadDirection::Down:
        liesThatWay = to.top() > from.center().y();
        break;
    case PadDirection::Left:
        liesThatWay = to.right() < from.center().x();
        break;
    case PadDirection::Right:
        liesThatWay = to.left() > from.center().x();
        break;
    case PadDirection::None:
        break;
    }
    if (!liesThatWay)
        return -1;
    const int horizontalGap = gapBetween(from.left(), from.right(), to.left(), to.right());
    const int verticalGap = gapBetween(from.top(), from.bottom(), to.top(), to.bottom());
    const bool vertical = direction == PadDirection::Up || direction == PadDirection::Down;
    return vertical ? verticalGap + sidewaysWeight * horizontalGap
                    : horizontalGap + sidewaysWeight * verticalGap;
}

// The scrolled page that holds `widget`, if any.
const QScrollArea* pageOf(const QWidget* widget) {
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (const auto* area = qobject_cast<const QScrollArea*>(parent))
            return area;
    }
    return nullptr;
}

QWidget* nearestInDirection(QWidget* scope, QWidget* from, PadDirection direction,
                            const QScrollArea* within) {
    const QRect origin = rectIn(scope, from);
    QWidget* best = nullptr;
    int bestCost = std::numeric_limits<int>::max();
    for (QWidget* candidate : scope->findChildren<QWidget*>()) {
        if (candidate == from || !isPadReachable(candidate))
            continue;
        if (within && !within->isAncestorOf(candidate))
            continue;
        const int cost = costOf(origin, rectIn(scope, candidate), direction);
        if (cost >= 0 && cost < bestCost) {
            best = candidate;
            bestCost = cost;
        }
    }
    return best;
}

} // namespace

// The page is gone through before the focus leaves it: a control below and to the side on the
// page comes before the window's buttons straight below, so a column that ends early does not
// skip the rest of the page.
QWidget* nextFocusInDirection(QWidget* scope, QWidget* from, PadDirection direction) {
    if (!from || !scope->isAncestorOf(from))
        return firstFocusIn(scope);
    if (const QScrollArea* page = pageOf(from)) {
        if (QWidget* onThePage = nearestInDirection(scope, from, direction, page))
            return onThePage;
    }
    return nearestInDirection(scope, from, direction, nullptr);
}

QWidget* firstFocusIn(QWidget* scope) {
    QWidget* best = nullptr;
    QPoint bestCorner;
    for (QWidget* candidate : scope->findChildren<QWidget*>()) {
        if (!isPadReachable(candidate))
            continue;
        const QPoint corner = candidate->mapTo(scope, QPoint(0, 0));
        if (!best || corner.y() < bestCorner.y() ||
            (corner.y() == bestCorner.y() && corner.x() < bestCorner.x())) {
            best = candidate;
            bestCorner = corner;
        }
    }
    return best;
}
