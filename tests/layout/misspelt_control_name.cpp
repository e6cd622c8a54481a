// Must not compile: a control name the tables do not have, looked up while
// compiling ("Anwser" for "Answer").
#include "layout/tables.h"

int misspeltControl()
{
    return layout::label("Anwser");
}
