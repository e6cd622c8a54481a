/*
 * Creates the window's controls from the layout tables and finds them again by name. The
 * constructor fills one vector per table in table order, so a position found in Pictures or
 * Widgets is also the index into the matching vector. Labels live inside the surface and are
 * reached by position through it. Every control has the window as its Qt parent, which deletes it;
 * the form holds plain pointers and must not be used to reach controls after that.
 */
#include "display/main_form.h"
#include "display/text.h"

#include "display/accessible_names.h"
#include "display/command_button.h"
#include "display/fonts.h"
#include "display/geometry.h"
#include "display/layout_data.h"
#include "display/picture_box.h"
#include "display/pictures.h"
#include "display/surface.h"
#include "display/surface_accessible.h"

#include <QAccessible>

#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>

namespace display {

namespace {

[[noreturn]] void missingControl(std::string_view name, int index)
{
    std::fprintf(stderr, "adder-sim: no control %.*s(%d)\n", int(name.size()), name.data(), index);
    std::abort();
}

int checked(int position, std::string_view name, int index)
{
    // The lookups report a missing name as a negative position; stopping here keeps it from being
    // used as an index.
    if (position < 0)
        missingControl(name, index);
    return position;
}

} // namespace

QString controlName(std::string_view name, int index)
{
    // Index -1 stands for a control outside an array and gives the bare name; index 0 already
    // gives "Name(0)".
    QString text = toQString(name);
    if (index >= 0)
        text += QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
    return text;
}

MainForm::MainForm(QWidget *window)
{
    // A static initialiser runs once per process, so a second form does not install the factory
    // again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(surfaceAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    // Made first, because later siblings stack above earlier ones and the surface must stay behind
    // the boxes and buttons.
    m_surface = new Surface(window);
    m_surface->move(0, 0);

    for (const PictureSpec &spec : Pictures) {
        auto *box = new PictureBox(spec.asset, window);
        box->setObjectName(controlName(spec.name, spec.index));
        // Before the push, the vector's size is the position of this entry in Pictures. Pushing
        // earlier would give each box the name of the next.
        box->setAccessibleName(pictureAccessibleName(int(m_pictures.size())));
        box->move(toPixels(spec.left), toPixels(spec.top));
        m_pictures.push_back(box);
    }

    for (const WidgetSpec &spec : Widgets) {
        QWidget *widget = nullptr;
        if (spec.kind == WidgetKind::TextBox) {
            auto *edit = new QLineEdit(window);
            edit->setMaxLength(spec.maxLength);
            widget = edit;
        } else {
            auto *button = new CommandButton(toQString(spec.caption), window);
            button->setAutoDefault(false);
            widget = button;
        }
        widget->setObjectName(toQString(spec.name));
        widget->setAccessibleName(widgetAccessibleName(int(m_widgets.size())));
        widget->setFont(fontFor(spec.font));
        // pixelRect rounds the edges rather than the size, so boxes that touch in twips also touch
        // in pixels.
        widget->setGeometry(pixelRect(spec.left, spec.top, spec.width, spec.height));
        m_widgets.push_back(widget);
    }
}

int MainForm::label(std::string_view name, int index)
{
    return checked(findLabel(name, index), name, index);
}

int MainForm::shape(std::string_view name)
{
    return checked(findShape(name), name, -1);
}

PictureBox *MainForm::picture(std::string_view name, int index) const
{
    return m_pictures[std::size_t(checked(findPicture(name, index), name, index))];
}

template <typename Widget> Widget *MainForm::widget(std::string_view name) const
{
    // The cast gives null when the control exists but is of another type, such as a text box asked
    // for as a button; that aborts like a missing name.
    auto *widget =
        qobject_cast<Widget *>(m_widgets[std::size_t(checked(findWidget(name), name, -1))]);
    if (!widget)
        missingControl(name, -1);
    return widget;
}

QLineEdit *MainForm::textBox(std::string_view name) const
{
    return widget<QLineEdit>(name);
}

QPushButton *MainForm::button(std::string_view name) const
{
    return widget<QPushButton>(name);
}

QString MainForm::caption(std::string_view name, int index) const
{
    return m_surface->caption(label(name, index));
}

void MainForm::setCaption(std::string_view name, int index, const QString &caption) const
{
    m_surface->setCaption(label(name, index), caption);
}

} // namespace display
