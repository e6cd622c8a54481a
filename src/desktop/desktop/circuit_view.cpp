/*
 * Builds the diagram once and then keeps it in step with the form. The constructor puts the
 * surface on the window first and the picture boxes after it, since a later sibling widget stacks
 * above an earlier one. apply() then hands each set of changes to the surface and asks the form
 * afresh whether each listed picture is visible.
 */
#include "desktop/circuit_view.h"

#include "desktop/picture_box.h"
#include "desktop/surface.h"
#include "desktop/surface_accessible.h"
#include "desktop/text.h"
#include "form/accessible_names.h"
#include "form/main_form.h"
#include "layout/tables.h"

#include <QAccessible>

namespace desktop {

QString controlName(std::string_view name, int index)
{
    QString text = toQString(name);
    if (index >= 0)
        text += QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
    return text;
}

CircuitView::CircuitView(const form::MainForm &form, QWidget *window)
    : m_form(form)
{
    // The initialiser of the static runs at the first construction alone, so a second view does
    // not install the factory again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(surfaceAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    m_surface = new Surface(form, window);
    m_surface->move(0, 0);

    m_pictures.reserve(layout::Pictures.size());
    for (std::size_t i = 0; i < layout::Pictures.size(); ++i) {
        const layout::PictureSpec &spec = layout::Pictures[i];
        auto *box = new PictureBox(spec.asset, window);
        box->setObjectName(controlName(spec.name, spec.index));
        box->setAccessibleName(QString::fromStdString(form::pictureAccessibleName(int(i))));
        box->move(layout::toPixels(spec.left), layout::toPixels(spec.top));
        box->setVisible(form.isPictureVisible(int(i)));
        m_pictures.push_back(box);
    }
}

void CircuitView::apply(const form::Changes &changes)
{
    m_surface->apply(changes);
    for (int picture : changes.pictures)
        m_pictures[std::size_t(picture)]->setVisible(m_form.isPictureVisible(picture));
}

} // namespace desktop
