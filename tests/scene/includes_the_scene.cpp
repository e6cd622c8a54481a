// Must not compile: the form cannot reach the headers of the render plan
// above it.
#include "scene/scene.h"
