#include "scenegraph/sceneobject/text.h"

#include <FTGL/ftgl.h>

#include <string>

namespace Tessaro {

Text& Text::GetShared2D()
{
    static Text* shared = [] {
        auto* text = new Text();
        text->SetFont(std::string(), kShared2DSize, Polygon);
        // Glyphs built into display lists need a GL context; measuring must
        // work without one (layout runs while files load).
        if (FTFont* font = text->GetFont()) {
            font->UseDisplayList(false);
        }
        return text;
    }();
    return *shared;
}

bool Text::MeasureText(const QString& text, float& width, float& height) const
{
    width = 0.0f;
    height = 0.0f;
    if (!IsUsable()) {
        return false;
    }
    const std::wstring wide = text.toStdWString();
    const FTBBox box = m_pFont->BBox(wide.c_str());
    width = static_cast<float>(box.Upper().X() - box.Lower().X());
    height = static_cast<float>(box.Upper().Y() - box.Lower().Y());
    return true;
}

} // namespace Tessaro
