#pragma once

// Small helpers for the page's document, reached through emscripten::val.

#include "layout/types.h"

#include <emscripten/val.h>

#include <string>
#include <string_view>

namespace web {

using emscripten::val;

inline val document()
{
    return val::global("document");
}

inline val byId(std::string_view id)
{
    return document().call<val>("getElementById", std::string(id));
}

/// A new element of kind @p tag, appended to @p parent.
inline val appendElement(val parent, const char *tag)
{
    val element = document().call<val>("createElement", std::string(tag));
    parent.call<void>("appendChild", element);
    return element;
}

inline std::string px(int pixels)
{
    return std::to_string(pixels) + "px";
}

inline void setStyle(val element, const char *property, const std::string &value)
{
    element["style"].set(property, value);
}

/// Places @p element at @p box, in CSS pixels.
inline void place(val element, const layout::PixelRect &box)
{
    setStyle(element, "left", px(box.x));
    setStyle(element, "top", px(box.y));
    setStyle(element, "width", px(box.width));
    setStyle(element, "height", px(box.height));
}

/// A text as a document holds it: UTF-8 here, UTF-16 there.
inline void setText(val element, std::string_view text)
{
    element.set("textContent", std::string(text));
}

inline void setAttribute(val element, const char *name, std::string_view value)
{
    element.call<void>("setAttribute", std::string(name), std::string(value));
}

} // namespace web
