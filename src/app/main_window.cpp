#include "app/main_window.h"

#include "app/about_box.h"
#include "display/accessible_names.h"
#include "display/colouring.h"
#include "display/colours.h"
#include "display/geometry.h"
#include "display/layout_data.h"
#include "display/pictures.h"
#include "display/surface.h"
#include "model/netlist.h"
#include "operands/number_routines.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

#include <algorithm>

#include <array>
#include <string_view>

namespace app {

namespace {

std::u16string_view utf16(const QString &text)
{
    return {reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())};
}

QString numberText(double value)
{
    return QString::fromStdString(operands::Number_Text(value));
}

// One operand's controls: entry row, stage rows, decimal labels and nets.
struct OperandRows {
    std::string_view entry;
    std::array<std::string_view, 4> stages;
    std::string_view decimal;
    const std::array<int, 4> &nets;
};

constexpr OperandRows Primary{"PriDigi",
                              {"PrimaryGate1", "PrimaryGate2", "PrimaryGate3", "PrimaryGate4"},
                              "PriDec",
                              model::FirstOperandNets};
constexpr OperandRows Secondary{
    "SecDigi",
    {"SecondaryGate1", "SecondaryGate2", "SecondaryGate3", "SecondaryGate4"},
    "SecDec",
    model::SecondOperandNets};

// Writes the four bit captions of @p text into the entry row and then,
// element by element, into the four stage rows; each stage write recolours
// its column before the next write.
void loadOperand(const display::MainForm &form, const OperandRows &rows, const QString &text)
{
    const double v = operands::Read_Number(utf16(text));
    const std::array<double, 4> bits = operands::Split_Bits(v);
    for (int i = 0; i < 4; ++i) {
        const QString t = numberText(bits[std::size_t(i)]);
        form.setCaption(rows.entry, i, t);
        for (std::string_view stage : rows.stages)
            form.setCaption(stage, i, t);
    }
}

// The decimal labels and the input nets: bit K of the operand is read from
// the diagonal box of stage K+1, "0" giving 0 and any other caption 1.
void showOperandInputs(const display::MainForm &form, const OperandRows &rows, const QString &text,
                       model::SignalTable &table)
{
    for (int i = 0; i < 4; ++i)
        form.setCaption(rows.decimal, i, text);
    for (int bit = 0; bit < 4; ++bit) {
        const int net = rows.nets[std::size_t(bit)];
        const bool zero = form.caption(rows.stages[std::size_t(bit)], bit) == QLatin1String("0");
        const model::Signal value = zero ? 0 : 1;
        table.set(net, value);
        form.surface().setWireGroupColour(net, display::operandWireColour(value));
    }
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QWidget(parent)
    , m_form(this)
    , m_zoom(m_form)
    , m_circles(m_form.surface())
    , m_navigation(Signal_Table, *this, *this)
{
    setObjectName(QStringLiteral("main"));
    setWindowTitle(QStringLiteral("โปรแกรมจำลองวงจรบวกเลข :"));
    // A fixed tool window with a close button only; closing it ends the
    // program, which a tool window does not do by itself.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, true);
    setFixedSize(display::toPixels(display::ClientWidth), display::toPixels(display::ClientHeight));
    // Our own renderings of the icon's source, so that no icon-engine plugin
    // has to be loaded at start-up.
    QIcon icon;
    for (int side : {16, 32, 48, 64}) {
        QPixmap pixmap = display::assetPixmap(display::Asset::WindowIcon, side / 32.0);
        pixmap.setDevicePixelRatio(1);
        icon.addPixmap(pixmap);
    }
    setWindowIcon(icon);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, display::resolve(display::WindowBackground, pal));
    setPalette(pal);

    display::installBitBoxColouring(m_form.surface());

    QLineEdit *text1 = m_form.textBox("Text1");
    QLineEdit *text2 = m_form.textBox("Text2");
    connect(text1, &QLineEdit::textChanged, this, &MainWindow::Text1_Change);
    connect(text2, &QLineEdit::textChanged, this, &MainWindow::Text2_Change);
    connect(text1, &QLineEdit::returnPressed, this, &MainWindow::Command1_Click);
    connect(text2, &QLineEdit::returnPressed, this, &MainWindow::Command1_Click);
    connect(m_form.button("Command1"), &QPushButton::clicked, this, &MainWindow::Command1_Click);
    connect(m_form.button("Command2"), &QPushButton::clicked, this, &MainWindow::Command2_Click);
    connect(m_form.button("Command3"), &QPushButton::clicked, this, &MainWindow::Command3_Click);
    connect(m_form.button("Command4"), &QPushButton::clicked, this, &MainWindow::Command4_Click);
    connect(&m_form.surface(), &display::Surface::labelClicked, this, &MainWindow::Label4_Click);

    // Page Down and Page Up walk the steps like next and previous, each
    // only while its button can be pressed.
    auto *pageDown = new QShortcut(QKeySequence(Qt::Key_PageDown), this);
    connect(pageDown, &QShortcut::activated, this, [this] {
        if (m_form.button("Command3")->isEnabled())
            Command3_Click();
    });
    auto *pageUp = new QShortcut(QKeySequence(Qt::Key_PageUp), this);
    connect(pageUp, &QShortcut::activated, this, [this] {
        if (m_form.button("Command2")->isEnabled())
            Command2_Click();
    });

    setTabOrder(text1, text2);
    setTabOrder(text2, m_form.button("Command1"));
    text1->setFocus(Qt::OtherFocusReason);

    Form_Load();
}

void MainWindow::Form_Load()
{
    m_form.button("Command2")->setEnabled(false);
    m_form.button("Command3")->setEnabled(false);
    centreOnScreen();
    if ((m_form.textBox("Text1")->text() + m_form.textBox("Text2")->text()).isEmpty())
        Disable_the_Visual_of_Logic_Gates();
    INVISIBLECIRCLE();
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

void MainWindow::updateNextButton()
{
    const bool bothFilled =
        !m_form.textBox("Text1")->text().isEmpty() && !m_form.textBox("Text2")->text().isEmpty();
    m_form.button("Command3")->setEnabled(bothFilled && m_navigation.Can_Advance());
}

void MainWindow::Text1_Change()
{
    updateNextButton();
    if (m_form.textBox("Text1")->text().isEmpty() || m_form.textBox("Text2")->text().isEmpty())
        Disable_the_Visual_of_Logic_Gates();
    Load_Primary_Operand();
    showOperandInputs(m_form, Primary, m_form.textBox("Text1")->text(), Signal_Table);
}

void MainWindow::Text2_Change()
{
    // Unlike the first box, emptying the second box leaves the zoom panel.
    updateNextButton();
    Load_Secondary_Operand();
    showOperandInputs(m_form, Secondary, m_form.textBox("Text2")->text(), Signal_Table);
}

void MainWindow::Load_Primary_Operand()
{
    loadOperand(m_form, Primary, m_form.textBox("Text1")->text());
}

void MainWindow::Load_Secondary_Operand()
{
    loadOperand(m_form, Secondary, m_form.textBox("Text2")->text());
}

void MainWindow::Show_Answer()
{
    const double s = operands::Read_Number(utf16(m_form.textBox("Text1")->text())) +
                     operands::Read_Number(utf16(m_form.textBox("Text2")->text()));
    m_form.setCaption("Answer", -1, numberText(s));
    // The bits come from the decimal text as shown, after its rounding.
    const double v = operands::Read_Number(utf16(m_form.caption("Answer")));
    const std::array<double, 4> bits = operands::Split_Bits(v);
    for (int i = 0; i < 4; ++i) {
        const QString t = numberText(bits[std::size_t(i)]);
        m_form.setCaption("Ans_Digi", i, t);
        m_form.setCaption("Result", i, t);
    }
    m_answerShown = true;
}

void MainWindow::INVISIBLECIRCLE()
{
    m_circles.INVISIBLECIRCLE();
}

void MainWindow::Show_Circle(const model::Gate_Step &step)
{
    m_circles.Show_Circle(step.step);
    m_ringedStep = step.step;
}

void MainWindow::announceReplay()
{
    QString sentence;
    if (m_ringedStep > 0) {
        const model::Gate_Step &row = model::gateStep(m_ringedStep);
        const display::Asset icon = row.gate == model::GateKind::And  ? display::Asset::AndIcon
                                    : row.gate == model::GateKind::Or ? display::Asset::OrIcon
                                                                      : display::Asset::NotIcon;
        const QString inputs = row.gate == model::GateKind::Not
                                   ? QString::number(Signal_Table[row.input1])
                                   : QStringLiteral("%1 และ %2")
                                         .arg(Signal_Table[row.input1])
                                         .arg(Signal_Table[row.input2]);
        sentence = QStringLiteral("ลำดับที่ %1 ขั้นบิตที่ %2: %3 รับค่า %4 ได้ผล %5")
                       .arg(row.step)
                       .arg(row.stage)
                       .arg(display::gateKindName(icon), inputs)
                       .arg(Signal_Table[row.output]);
    }
    if (m_answerShown) {
        if (!sentence.isEmpty())
            sentence += QStringLiteral(" ");
        sentence += QStringLiteral("ผลบวกคือ %1").arg(m_form.caption("Answer"));
    }
    if (!sentence.isEmpty())
        m_form.surface().announce(sentence);
    m_ringedStep = 0;
    m_answerShown = false;
}

void MainWindow::Paint_Net(int net, model::Signal value)
{
    Signal_Table.set(net, value);
    m_form.surface().setWireGroupColour(net, display::gateWireColour(value));
}

void MainWindow::GateAnd_Active(model::Signal Get_Input_X, model::Signal Get_Input_Y)
{
    m_zoom.GateAnd_Active(Get_Input_X, Get_Input_Y);
}

void MainWindow::GateOr_Active(model::Signal Get_Input_X, model::Signal Get_Input_Y)
{
    m_zoom.GateOr_Active(Get_Input_X, Get_Input_Y);
}

void MainWindow::GateNot_Active(model::Signal x)
{
    m_zoom.GateNot_Active(x);
}

void MainWindow::Output(model::Signal z)
{
    m_zoom.Output(z);
}

void MainWindow::Disable_the_Visual_of_Logic_Gates()
{
    m_zoom.Disable_the_Visual_of_Logic_Gates();
}

// A button that disables itself while it has the keyboard focus would pass
// the focus down the tab chain, from next to the exit button, where the next
// Space would end the program; the focus goes to the other step button, or
// to calculate, instead.
void MainWindow::Set_Previous_Enabled(bool enabled)
{
    QPushButton *previous = m_form.button("Command2");
    if (!enabled && previous->hasFocus())
        moveFocusFrom(previous);
    previous->setEnabled(enabled);
}

void MainWindow::Set_Next_Enabled(bool enabled)
{
    QPushButton *next = m_form.button("Command3");
    if (!enabled && next->hasFocus())
        moveFocusFrom(next);
    next->setEnabled(enabled);
}

void MainWindow::moveFocusFrom(QPushButton *button)
{
    QPushButton *other =
        m_form.button(button == m_form.button("Command2") ? "Command3" : "Command2");
    (other->isEnabled() ? other : m_form.button("Command1"))->setFocus(Qt::OtherFocusReason);
}

void MainWindow::Show_Order(std::int16_t step)
{
    m_form.setCaption("Order", -1, QString::number(step));
}

void MainWindow::Command1_Click()
{
    const zoom::ZoomPanel::Batch batch(m_zoom);
    m_navigation.Calculate();
    announceReplay();
}

void MainWindow::Command2_Click()
{
    const zoom::ZoomPanel::Batch batch(m_zoom);
    m_navigation.Previous();
    announceReplay();
}

void MainWindow::Command3_Click()
{
    const zoom::ZoomPanel::Batch batch(m_zoom);
    m_navigation.Next();
    announceReplay();
}

void MainWindow::Command4_Click()
{
    QApplication::exit(0);
}

void MainWindow::Label4_Click()
{
    AboutBox::showModal(this);
}

} // namespace app
