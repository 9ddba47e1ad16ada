#include "interface/editor/patterneditor.h"

#include "scenegraph/cloth/basegeometry/line.h"
#include "scenegraph/cloth/basegeometry/point.h"
#include "scenegraph/cloth/pattern/pattern.h"
#include "scenegraph/cloth/sewing/seamlinepairgroup.h"
#include "scenegraph/cloth/stitch/thickparametricline.h"
#include "scenegraph/sceneobject/element.h"

namespace Tessaro {

PatternEditor::PatternEditor()
{
    m_showFlags.SetAllFromLibrary();
    // Mesh, curve points, line colours, grain lines, the own-style and spare
    // passes, sewing, stitches, puckering, monochrome, grading view, lengths,
    // measures, guides, names, previews, back-side and thumbnail marks and
    // random colours start hidden.
    for (std::uint64_t index : {1, 3, 5, 8, 19, 20, 22, 21, 23, 24, 30, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 43,
                                44, 45, 46}) {
        m_showFlags.Off(index);
    }
}

void PatternEditor::SetShowFlag(bool on, const TsShowFlags& mask)
{
    if (on) {
        m_showFlags |= mask;
    } else {
        m_showFlags &= ~mask;
    }
}

PatternEditor::~PatternEditor() = default;

QString PatternEditor::MakeUniqueName(const QString& name) const
{
    return MakeUniqueName(name, QStringList(), nullptr);
}

QString PatternEditor::MakeUniqueName(const QString& name, const QStringList& extraNames) const
{
    return MakeUniqueName(name, extraNames, nullptr);
}

QString PatternEditor::MakeUniqueName(const QString& name, const QStringList& extraNames,
                                      const std::shared_ptr<Element>& exclude) const
{
    std::set<QString> used;
    const std::wstring excludeName = exclude ? exclude->GetName() : std::wstring();
    CollectUsedNames(used, extraNames, exclude ? &excludeName : nullptr);
    if (used.find(name) == used.end()) {
        return name;
    }

    const int suffixStart = FindNumericSuffixStart(name);
    QString prefix = name.left(suffixStart);
    const QString suffix = name.mid(suffixStart);
    std::set<QString> usedSuffixes;
    CollectNumericSuffixes(prefix, used, usedSuffixes);

    QString candidate = suffix;
    do {
        bool isNumber = false;
        const qulonglong number = candidate.toULongLong(&isNumber);
        candidate = isNumber ? QString::number(number + 1).rightJustified(candidate.size(), QLatin1Char('0'))
                             : QStringLiteral("1");
    } while (usedSuffixes.find(candidate) != usedSuffixes.end());

    if (suffix.isEmpty() && !prefix.endsWith(QLatin1Char('_'))) {
        prefix += QLatin1Char('_');
    }
    return prefix + candidate;
}

void PatternEditor::CollectUsedNames(std::set<QString>& names, const QStringList& extraNames,
                                     const std::wstring* excludeName) const
{
    names.clear();
    for (const std::shared_ptr<Pattern>& pattern : m_patternList) {
        if (pattern) {
            names.insert(pattern->GetQStringName());
        }
    }
    // Inner and dummy shapes, graphics and the scene's named nodes join the
    // set as those lists come to the editor.
    for (const QString& extra : extraNames) {
        names.insert(extra);
    }
    if (excludeName) {
        names.erase(QString::fromStdWString(*excludeName));
    }
}

int PatternEditor::FindNumericSuffixStart(const QString& name)
{
    for (int i = name.size() - 1; i >= 0; --i) {
        const char16_t c = name.at(i).unicode();
        if (c < u'0' || c > u'9') {
            return i + 1;
        }
    }
    return 0;
}

void PatternEditor::CollectNumericSuffixes(const QString& base, const std::set<QString>& names,
                                           std::set<QString>& suffixes)
{
    const QString underscore = QStringLiteral("_");
    for (const QString& name : names) {
        const int start = FindNumericSuffixStart(name);
        const QString prefix = name.left(start);
        if (prefix == base || prefix == base + underscore || base == prefix + underscore) {
            suffixes.insert(name.mid(start));
        }
    }
}

std::shared_ptr<Binding> PatternEditor::FindBindingOf(const std::shared_ptr<TsProperty>& /*object*/) const
{
    // The garment's binding list comes to the editor with the bindings.
    return {};
}

std::shared_ptr<Zipper> PatternEditor::FindZipperOf(const std::shared_ptr<TsProperty>& /*object*/) const
{
    // The garment's zipper list comes to the editor with the zippers.
    return {};
}

std::shared_ptr<TrimMatMesh> PatternEditor::FindTrimMatMesh(const std::shared_ptr<TsProperty>& /*object*/) const
{
    // The garment's trim objects come to the editor with the trims.
    return {};
}

void PatternEditor::AddClothJoint(const std::shared_ptr<ClothJoint>& clothJoint)
{
    if (clothJoint) {
        m_clothJoints.push_back(clothJoint);
    }
}

void PatternEditor::CollectShapeElements(std::vector<std::shared_ptr<Element>>& elements) const
{
    const auto append = [&elements](const auto& list) {
        for (const auto& element : list) {
            if (element) {
                elements.push_back(element);
            }
        }
    };
    for (const std::shared_ptr<Pattern>& pattern : m_patternList) {
        if (!pattern) {
            continue;
        }
        Shape2DList shapes;
        pattern->CollectShapes(shapes);
        for (const std::shared_ptr<Shape2D>& shape : shapes) {
            if (!shape) {
                continue;
            }
            append(shape->GetPointList());
            append(shape->GetLineList());
            append(shape->GetDecorStitchList());
            append(shape->GetOuterPuckeringList());
        }
    }
}

void PatternEditor::CollectSewingBetweenPatterns(const PatternList& patterns, SeamLinePairGroupList& groups) const
{
    m_patternBlockManager.CollectSewingBetweenPatterns(patterns, groups);
}

} // namespace Tessaro
