#pragma once

#include "scenegraph/geometry/mat3.h"
#include "scenegraph/geometry/vec2.h"
#include "scenegraph/sceneobject/transformer.h"

#include <cstdint>
#include <cstdio>
#include <memory>

namespace Tessaro {

class Element;
class TsMap;

// The transform node of the 2D pattern window: the base of the 2D shapes, the
// patterns and the 2D editor root. The type code stays 3 until a derived
// class sets its own.
//
// The node keeps only its local 3x3 affine matrix (linear part at 0, 1, 3, 4,
// translation at 6, 7). Its global matrix is the product of the local
// matrices of its 2D ancestors and its own; it is computed on every request,
// so a change of an ancestor shows at once in every descendant.
class Transformer2D : public Transformer
{
public:
    Transformer2D();
    Transformer2D(const Transformer2D& other);
    ~Transformer2D() override;

    // Writes "m3Matrix" only; derived classes write their Element keys
    // themselves and call this for the matrix.
    void Save(TsMap& map) override;

    // The operations added by the 2D node, in their fixed order.
    virtual void Reserved2DHook();
    // Turns the node about its own global origin; degrees, counter-clockwise.
    virtual void Rotate(float angle);
    // Turns the node about a centre given in global coordinates.
    virtual void RotateAround(float angle, const Vec2& centre);
    // Hands a copy of the pointer to every child, in order.
    virtual void ForEachChild(std::shared_ptr<Element> element);
    virtual void ForEachChildWithArg(int value, std::shared_ptr<Element> element);

    Mat3 GetGlobalMatrix() const;
    Mat3 GetGlobalInverseMatrix() const;
    // The inverse of the parent's global matrix; identity when the parent is
    // missing or not a 2D node.
    Mat3 GetParentGlobalInverseMatrix() const;
    // Degrees in [-90, 270): the turn of the node's y axis from the global y
    // axis.
    float GetGlobalRotation() const;
    Mat3 GetGlobalRotationMatrix() const;
    Mat3 GetGlobalRotationInverseMatrix() const;

    void ResetLocalMatrix();
    // Edits in global coordinates; only the local matrix changes.
    void MoveGlobal(const Vec2& offset);
    void ScaleAround(const Vec2& factors, const Vec2& centre);

    // Reads "m3Matrix"; a missing or mistyped entry leaves the matrix as it is.
    void LoadMatrix(const TsMap& map);
    // The matrix of an old garment file: up to version 49 one text line
    // "Transformer: a c tx b d ty", from version 50 on nine little-endian
    // floats. A short read keeps what was read.
    void ReadLegacyMatrix(std::FILE* file, std::uint32_t version);

    const Mat3& GetLocalMatrix() const { return m3Matrix; }
    void SetLocalMatrix(const Mat3& matrix) { m3Matrix = matrix; }

    // The affine inverse of a 2D matrix (third row forced to 0, 0, 1); no
    // check for a singular matrix.
    static Mat3 AffineInverse(const Mat3& matrix);

protected:
    // Sets the local matrix so that the new global matrix is edit x G.
    void ApplyGlobalEdit(const Mat3& edit);

    Mat3 m3Matrix;
};

} // namespace Tessaro
