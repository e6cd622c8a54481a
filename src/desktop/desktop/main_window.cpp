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
#include "form/key_map.h"
#include "form/widget_operations.h"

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

// A key press in the terms of the window's key map. The keypad's Enter is
// Qt's Enter, the main block's Return.
form::KeyPress keyPress(const QKeyEvent &event, form::KeyFocus focus)
{
    form::KeyPress press;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        press.key = form::Key::Enter;
        break;
    case Qt::Key_Space:
        press.key = form::Key::Space;
        break;
    case Qt::Key_PageDown:
        press.key = form::Key::PageDown;
        break;
    case Qt::Key_PageUp:
        press.key = form::Key::PageUp;
        break;
    default:
        break;
    }
    press.modified = (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier;
    press.keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    press.repeated = event.isAutoRepeat();
    press.focus = focus;
    return press;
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
    for (int i = 0; i < int(layout::Widgets.size()); ++i) {
        // The window's keys, Enter in a box included, go through its key map
        // before the control sees them.
        m_widgets[std::size_t(i)]->installEventFilter(this);
        if (layout::Widgets[std::size_t(i)].kind == layout::WidgetKind::CommandButton)
            connect(button(i), &QPushButton::clicked, this,
                    [this, i] { forward([&] { m_form.press(i); }); });
    }
    connect(&surface(), &Surface::labelClicked, this,
            [this](int label) { forward([&] { m_form.labelClicked(label); }); });

    // The credits label, which the surface paints, for the keyboard: last in
    // the tab order, after the exit button.
    m_creditsLink = new CreditsLink(this);
    m_creditsLink->setObjectName(QStringLiteral("Label4"));
    m_creditsLink->setAccessibleName(
        QString::fromStdString(form::labelAccessibleName(layout::CreditsLink)));
    m_creditsLink->setGeometry(Surface::labelArea(layout::CreditsLink));
    m_creditsLink->installEventFilter(this);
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
    for (const form::WidgetOperation &operation : form::widgetOperations(changes, m_form)) {
        switch (operation.kind) {
        case form::WidgetOperation::Kind::Enable:
            button(operation.widget)->setEnabled(true);
            break;
        case form::WidgetOperation::Kind::Disable:
            if (operation.focusTarget >= 0 && button(operation.widget)->hasFocus())
                button(operation.focusTarget)->setFocus(Qt::OtherFocusReason);
            button(operation.widget)->setEnabled(false);
            break;
        case form::WidgetOperation::Kind::Speak:
            surface().announce();
            break;
        }
    }
}

// What the key map makes of a key press on @p receiver; false where it
// leaves the key to the control.
bool MainWindow::takeKey(QObject *receiver, const QKeyEvent &event)
{
    form::KeyFocus focus = form::KeyFocus::Window;
    if (receiver == m_creditsLink)
        focus = form::KeyFocus::CreditsLink;
    else if (receiver == textBox(Text1) || receiver == textBox(Text2))
        focus = form::KeyFocus::TextBox;
    else if (std::find(m_widgets.begin(), m_widgets.end(), receiver) != m_widgets.end())
        focus = form::KeyFocus::Button;
    const form::KeyAction action = form::keyAction(keyPress(event, focus));
    switch (action) {
    case form::KeyAction::None:
        return false;
    case form::KeyAction::PressButton:
        // Qt's own button takes only Space where it is no dialog's default,
        // and a window has none; Enter presses it here, as on the web.
        static_cast<QAbstractButton *>(receiver)->click();
        return true;
    case form::KeyAction::OpenCredits:
        // As a click on the link: the box opens once the key has been handled.
        m_creditsLink->click();
        return true;
    default:
        forward([&] { m_form.act(action); });
        return true;
    }
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && takeKey(watched, *static_cast<QKeyEvent *>(event)))
        return true;
    return QWidget::eventFilter(watched, event);
}

// Keys on no control of the window, and those its controls pass on.
void MainWindow::keyPressEvent(QKeyEvent *event)
{
    if (takeKey(this, *event))
        return;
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
