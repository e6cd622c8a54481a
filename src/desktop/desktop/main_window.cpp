#include "desktop/main_window.h"

#include "desktop/about_box.h"
#include "desktop/colours.h"
#include "desktop/command_button.h"
#include "desktop/credits_link.h"
#include "desktop/fonts.h"
#include "desktop/operand_box.h"
#include "desktop/pictures.h"
#include "desktop/surface.h"
#include "desktop/surface_accessible.h"
#include "desktop/text.h"
#include "form/accessible_names.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace desktop {

namespace {

using namespace layout::widgets;

QRect toQRect(const layout::PixelRect &r)
{
    return {r.x, r.y, r.width, r.height};
}

// The window as a screen reader sees it: a frame with its title. A plain
// QWidget would be a filler, whose title Orca does not read.
QAccessibleInterface *mainWindowAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("desktop::MainWindow") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    return nullptr;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
    , m_form(*this)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(surfaceAccessibleFactory);
        QAccessible::installFactory(mainWindowAccessibleFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    setObjectName(QStringLiteral("main"));
    setWindowTitle(toQString(layout::MainCaption));
    // A fixed tool window with a close button only; closing it ends the
    // program, which a tool window does not do by itself.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, true);
    setFixedSize(layout::toPixels(layout::ClientWidth), layout::toPixels(layout::ClientHeight));
    // Renderings of the icon's source made when the program was built, so
    // that no icon-engine plugin has to be loaded at start-up.
    QIcon icon;
    for (int side : {16, 32, 48, 64})
        icon.addPixmap(windowIconPixmap(side));
    setWindowIcon(icon);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, qColor(layout::WindowBackground));
    setPalette(pal);

    // The diagram at the back, the text boxes and buttons above it in tab
    // order.
    m_surface = new Surface(m_form, this);
    m_surface->move(0, 0);
    for (std::size_t i = 0; i < layout::Widgets.size(); ++i) {
        const layout::WidgetSpec &spec = layout::Widgets[i];
        QWidget *widget = nullptr;
        if (spec.kind == layout::WidgetKind::TextBox) {
            auto *edit = new OperandBox(this);
            edit->setMaxCharacters(spec.maxLength);
            widget = edit;
        } else {
            auto *button = new CommandButton(toQString(spec.caption), this);
            button->setAutoDefault(false);
            widget = button;
        }
        widget->setObjectName(toQString(spec.name));
        widget->setAccessibleName(QString::fromStdString(form::widgetAccessibleName(int(i))));
        widget->setFont(fontFor(spec.font));
        widget->setGeometry(toQRect(layout::widgetRect(int(i))));
        m_widgets[i] = widget;
    }

    QLineEdit *text1 = textBox(Text1);
    QLineEdit *text2 = textBox(Text2);
    connect(text1, &QLineEdit::textChanged, this,
            [this](const QString &text) { forward([&] { m_form.Text1_Change(toU16(text)); }); });
    connect(text2, &QLineEdit::textChanged, this,
            [this](const QString &text) { forward([&] { m_form.Text2_Change(toU16(text)); }); });
    // Enter in either box calculates.
    for (QLineEdit *box : {text1, text2})
        connect(box, &QLineEdit::returnPressed, this,
                [this] { forward([&] { m_form.Command1_Click(); }); });
    connect(button(Command1), &QPushButton::clicked, this,
            [this] { forward([&] { m_form.Command1_Click(); }); });
    connect(button(Command2), &QPushButton::clicked, this,
            [this] { forward([&] { m_form.Command2_Click(); }); });
    connect(button(Command3), &QPushButton::clicked, this,
            [this] { forward([&] { m_form.Command3_Click(); }); });
    connect(button(Command4), &QPushButton::clicked, this,
            [this] { forward([&] { m_form.Command4_Click(); }); });
    connect(&surface(), &Surface::labelClicked, this,
            [this](int label) { forward([&] { m_form.labelClicked(label); }); });

    // The credits label, which the surface paints, for the keyboard: last in
    // the tab order, after the exit button.
    m_creditsLink = new CreditsLink(this);
    m_creditsLink->setObjectName(QStringLiteral("Label4"));
    m_creditsLink->setAccessibleName(
        QString::fromStdString(form::labelAccessibleName(layout::CreditsLink)));
    m_creditsLink->setGeometry(Surface::labelArea(layout::CreditsLink));
    // Queued: the box's modal loop runs after the key or click that opens
    // it has been handled, not inside it, where the accessibility bridge
    // still holds a copy of the key for the screen reader.
    connect(
        m_creditsLink, &CreditsLink::clicked, this,
        [this] { forward([&] { m_form.labelClicked(layout::CreditsLink); }); },
        Qt::QueuedConnection);

    setTabOrder(text1, text2);
    setTabOrder(text2, button(Command1));
    setTabOrder(button(Command4), m_creditsLink);
    text1->setFocus(Qt::OtherFocusReason);

    forward([&] { m_form.Form_Load(); });
}

QLineEdit *MainWindow::textBox(int widget) const
{
    return static_cast<QLineEdit *>(m_widgets.at(std::size_t(widget)));
}

QPushButton *MainWindow::button(int widget) const
{
    return static_cast<QPushButton *>(m_widgets.at(std::size_t(widget)));
}

QAbstractButton *MainWindow::creditsLink() const
{
    return m_creditsLink;
}

template <typename Handler> void MainWindow::forward(Handler handler)
{
    handler();
    applyChanges();
}

void MainWindow::applyChanges()
{
    const form::Changes changes = m_form.takeChanges();
    m_surface->apply(changes);
    // Buttons that become enabled first, so that the focus of a button that
    // disables itself can move to one of them.
    for (int widget : changes.buttons)
        if (m_form.isEnabled(widget))
            button(widget)->setEnabled(true);
    for (int widget : changes.buttons) {
        if (m_form.isEnabled(widget))
            continue;
        if (button(widget)->hasFocus())
            moveFocusFrom(widget);
        button(widget)->setEnabled(false);
    }
    // Last, so that a screen reader names a control that took the focus
    // first and then says what the press did.
    if (changes.sentence)
        surface().announce();
}

// A button that disables itself while it has the keyboard focus would pass
// the focus down the tab chain, from next to the exit button, where the next
// Space would end the program; the focus goes to the other step button, or
// to calculate, instead.
void MainWindow::moveFocusFrom(int widget)
{
    const int other = widget == Command2 ? Command3 : Command2;
    button(m_form.isEnabled(other) ? other : Command1)->setFocus(Qt::OtherFocusReason);
}

// Page Down and Page Up of the main block walk the steps like next and
// previous, wherever the focus is in the window (text boxes and buttons pass
// them on). Those of the keypad, which a screen reader uses to review the
// screen, are left alone.
void MainWindow::keyPressEvent(QKeyEvent *event)
{
    const bool plain = event->modifiers() == Qt::NoModifier;
    if (plain && event->key() == Qt::Key_PageDown) {
        forward([&] { m_form.keyPageDown(); });
        return;
    }
    if (plain && event->key() == Qt::Key_PageUp) {
        forward([&] { m_form.keyPageUp(); });
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::centreOnScreen()
{
    QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The whole screen, not its work area, and the window's outer size. On a
    // screen smaller than the window the title bar stays on the screen.
    const QRect whole = screen->geometry();
    QSize outer = frameGeometry().size();
    if (const QWindow *handle = windowHandle()) {
        const QMargins frame = handle->frameMargins();
        outer = size().grownBy(frame);
    }
    move(std::max(whole.x(), whole.x() + (whole.width() - outer.width()) / 2),
         std::max(whole.y(), whole.y() + (whole.height() - outer.height()) / 2));
}

void MainWindow::endProgram()
{
    QApplication::exit(0);
}

void MainWindow::showCredits()
{
    AboutBox::showModal(this);
    // Back to the window, with the focus where it was (the credits label when
    // the keyboard opened the box): not every window manager activates the
    // owner of a closed box, and a screen reader follows the active window.
    activateWindow();
}

void MainWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_centredWithFrame) {
        m_centredWithFrame = true;
        // The frame's size is known only once the window manager has framed
        // the window; centre again with it.
        QTimer::singleShot(0, this, [this] {
            if (frameGeometry().size() != size())
                centreOnScreen();
            // Some window managers do not activate a new tool window by
            // themselves; the focus must be in Text1 from the start.
            activateWindow();
        });
    }
}

} // namespace desktop
