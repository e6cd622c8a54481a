// Writes, as JSON, the page's static markup (web/markup.h): the window in
// its loaded state, the touch bar and the credits box, from the layout
// tables and the form, for inline_page.py to put into the page. Run under
// node at build time.
//
//     page_markup OUTPUT

#include "form/main_form.h"
#include "web/markup.h"

#include <cstdio>
#include <string>

namespace {

// The form asks nothing of a window system while it loads.
class NoWindowSystem final : public form::WindowSystem {
public:
    void centreOnScreen() override {}
    void endProgram() override {}
    void showCredits() override {}
};

/// @p text as a JSON string: UTF-8 as it is, the characters JSON reserves
/// escaped.
std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out + '"';
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: page_markup OUTPUT\n");
        return 2;
    }
    NoWindowSystem windowSystem;
    form::MainForm form(windowSystem);
    form.Form_Load();
    // The page starts from this state and writes only what changes after it;
    // a sentence to speak at the start would be lost.
    if (form.takeChanges().sentence) {
        std::fprintf(stderr, "page_markup: the form speaks as it loads\n");
        return 1;
    }
    const web::PageMarkup markup = web::pageMarkup(form);
    std::FILE *file = std::fopen(argv[1], "w");
    if (!file) {
        std::perror(argv[1]);
        return 1;
    }
    std::fprintf(file,
                 "{\"title\": %s,\n\"head\": %s,\n\"caption\": %s,\n\"form\": %s,\n\"touch\": %s,\n"
                 "\"about_title\": %s,\n\"about\": %s,\n\"style\": %s}\n",
                 quoted(markup.title).c_str(), quoted(markup.head).c_str(),
                 quoted(markup.caption).c_str(), quoted(markup.form).c_str(),
                 quoted(markup.touch).c_str(), quoted(markup.aboutTitle).c_str(),
                 quoted(markup.about).c_str(), quoted(markup.style).c_str());
    return std::fclose(file) == 0 ? 0 : 1;
}
