// What a form and a control both have on the screen: a position and size in twips, a back
// colour and a font, each change told to the view. The colour and font types live here too.
#pragma once

#include "platform/controls/observer.h"

#include <cstdint>
#include <string>

namespace controls {

// A colour as the original stored it: &H00BBGGRR.
using Color = std::uint32_t;
inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;
inline constexpr Color kYellow = 0x00FFFF;       // the required-field mark, compared exactly
inline constexpr Color kButtonFace = 0x8000000F; // system colour: button face
inline constexpr Color kWindowBackground = 0x80000005;
inline constexpr Color kWindowText = 0x80000008;

struct Font {
    std::string name = "MS Sans Serif";
    float size = 8.25f;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    friend bool operator==(const Font&, const Font&) = default;
};

class Visual {
public:
    // Position and size in twips, single precision. A negative size raises 380; an unchanged
    // rectangle tells the view nothing.
    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return width_; }
    float height() const { return height_; }
    void setLeft(float v);
    void setTop(float v);
    void setWidth(float v);
    void setHeight(float v);
    void move(float left, float top, float width, float height);

    Color backColor() const { return backColor_; }
    void setBackColor(Color c);
    const Font& font() const { return font_; }
    void setFont(const Font& f);

protected:
    Visual(float width, float height, Color backColor);
    ~Visual() = default;
    Visual(const Visual&) = delete;
    Visual& operator=(const Visual&) = delete;

    // Tells the view that a property of this form or control changed.
    virtual void notify(Property p) = 0;
    // Assigns a property and tells the view, only when the value differs (an unchanged value
    // tells nothing); returns whether it changed.
    template <class T> bool changeProperty(T& field, const T& v, Property p) {
        if (field == v)
            return false;
        field = v;
        notify(p);
        return true;
    }

private:
    float left_ = 0, top_ = 0, width_, height_;
    Color backColor_;
    Font font_;
};

} // namespace controls
