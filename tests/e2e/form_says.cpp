// What the form says, for the screen-reader tests of both front-ends: they
// drive the real program and compare what the screen reader speaks with the
// form's own texts, instead of copies of them.
//
//   form_says sentences A B PRESS...   after A in Text1 and B in Text2, the
//                                      sentence that each press leaves, one
//                                      a line ("" when it leaves none);
//                                      PRESS is calculate, next, previous,
//                                      pagedown or pageup
//   form_says widget NAME              the accessible name of a text box or
//                                      a button
//   form_says label LABEL              the accessible name of a label
//   form_says caption LABEL A B PRESS...
//                                      the caption of a label after them
// A LABEL is a name, or a name and an index: Answer, Label49(0).
#include "form/accessible_names.h"
#include "form/main_form.h"
#include "form/text.h"
#include "layout/tables.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

struct NoWindowSystem : form::WindowSystem {
    void centreOnScreen() override {}
    void endProgram() override {}
    void showCredits() override {}
};

[[noreturn]] void usage()
{
    std::fputs("usage: form_says sentences A B PRESS... | widget NAME | label LABEL | "
               "caption LABEL A B PRESS...\n",
               stderr);
    std::exit(2);
}

void print(std::string_view line)
{
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

// Runs the presses of argv[first...] on @p form; prints each sentence when
// @p speak.
void press(form::MainForm &form, int argc, char **argv, int first, bool speak)
{
    for (int i = first; i < argc; ++i) {
        const std::string_view key = argv[i];
        if (key == "calculate")
            form.Command1_Click();
        else if (key == "next" && form.isEnabled(layout::widgets::Command3))
            form.Command3_Click();
        else if (key == "previous" && form.isEnabled(layout::widgets::Command2))
            form.Command2_Click();
        else if (key == "pagedown")
            form.keyPageDown();
        else if (key == "pageup")
            form.keyPageUp();
        else if (key != "next" && key != "previous")
            usage();
        const form::Changes changes = form.takeChanges();
        if (speak)
            print(changes.sentence ? form::utf8(form.sentence()) : std::string());
    }
}

void load(form::MainForm &form, const char *a, const char *b)
{
    form.Form_Load();
    form.Text1_Change(form::utf16(a));
    form.Text2_Change(form::utf16(b));
    form.takeChanges();
}

// "Name" or "Name(index)".
int findLabel(std::string_view text)
{
    const std::size_t open = text.find('(');
    if (open == std::string_view::npos)
        return layout::findLabel(text);
    const std::string index(text.substr(open + 1));
    return layout::findLabel(text.substr(0, open), std::atoi(index.c_str()));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3)
        usage();
    const std::string_view what = argv[1];
    NoWindowSystem windowSystem;
    form::MainForm form(windowSystem);
    if (what == "sentences" && argc >= 4) {
        load(form, argv[2], argv[3]);
        press(form, argc, argv, 4, true);
    } else if (what == "widget") {
        const int widget = layout::findWidget(argv[2]);
        if (widget < 0)
            usage();
        print(form::widgetAccessibleName(widget));
    } else if (what == "label" || what == "caption") {
        const int label = findLabel(argv[2]);
        if (label < 0)
            usage();
        if (what == "label") {
            print(form::labelAccessibleName(label));
        } else {
            if (argc < 5)
                usage();
            load(form, argv[3], argv[4]);
            press(form, argc, argv, 5, false);
            print(form::utf8(form.caption(label)));
        }
    } else {
        usage();
    }
    return 0;
}
