#pragma once

#include "utility/opensift/imgfeatures.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <cstring>
#include <random>

namespace Tessaro::FeatureTestSupport {

inline image_feature MakeFeature(double x, double y, const std::vector<double>& descriptor)
{
    image_feature feature;
    std::memset(&feature, 0, sizeof(feature));
    feature.x = x;
    feature.y = y;
    feature.image_point = {x, y};
    feature.kind = kFeatureKindLowe;
    feature.descriptor_length = static_cast<int>(descriptor.size());
    for (size_t i = 0; i < descriptor.size(); ++i) {
        feature.descriptor[i] = descriptor[i];
    }
    return feature;
}

// A grey scene of blobs and bars of several sizes, shifted by (dx, dy).
inline QImage SceneImage(int width, int height, double dx = 0, double dy = 0)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(QColor(128, 128, 128));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.translate(dx, dy);
    painter.setPen(Qt::NoPen);
    std::mt19937 generator(2024);
    std::uniform_real_distribution<double> position(0.1, 0.9);
    std::uniform_real_distribution<double> size(3, 18);
    std::uniform_int_distribution<int> grey(0, 255);
    for (int i = 0; i < 60; ++i) {
        const int level = grey(generator);
        painter.setBrush(QColor(level, level, level));
        const double x = position(generator) * width, y = position(generator) * height;
        const double w = size(generator), h = size(generator);
        if (i % 3 == 0) {
            painter.drawRect(QRectF(x, y, w, h));
        } else {
            painter.drawEllipse(QPointF(x, y), w / 2, h / 2);
        }
    }
    return image;
}

} // namespace Tessaro::FeatureTestSupport
