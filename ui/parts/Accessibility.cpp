/*
 * Gives screen readers a window-role interface for every FixedWindow, built by a factory that is
 * installed once for the process. The interface lists the window's direct children, minus those
 * that leaveUnlisted has marked with a dynamic property. Announcements take another path: an alert
 * event sent for the widget itself.
 */
#include "ui/parts/Accessibility.h"

#include "ui/parts/FixedWindow.h"

#include <QAccessibleWidget>

namespace {

const char *const Unlisted = "norvaneUnlisted";

class WindowAccessible : public QAccessibleWidget {
  public:
    explicit WindowAccessible(QWidget *window) : QAccessibleWidget(window, QAccessible::Window) {}

    int childCount() const override { return int(listed().size()); }
    QAccessibleInterface *child(int index) const override {
        const QWidgetList children = listed();
        return index >= 0 && index < children.size()
                   ? QAccessible::queryAccessibleInterface(children.at(index))
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        return child && child->object() ? int(listed().indexOf(qobject_cast<QWidget *>(child->object())))
                                        : -1;
    }

  private:
    // The one source for childCount, child and indexOfChild, so an index from one of them fits the
    // others. It is built anew at each call because controls are hidden and shown while the window
    // lives.
    QWidgetList listed() const {
        QWidgetList children;
        for (QWidget *child : widget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!child->isWindow() && !child->isHidden() && !child->property(Unlisted).toBool())
                children.append(child);
        return children;
    }
};

QAccessibleInterface *windowInterface(const QString &, QObject *object) {
    if (auto *window = dynamic_cast<FixedWindow *>(object))
        return new WindowAccessible(window);
    // Null lets Qt go on to its other factories for ordinary controls.
    return nullptr;
}

} // namespace

void presentAsWindows() {
    static const bool installed = [] {
        QAccessible::installFactory(windowInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void leaveUnlisted(QWidget *widget) {
    widget->setProperty(Unlisted, true);
}

void announce(QWidget *widget) {
    QAccessibleEvent alert(widget, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}
