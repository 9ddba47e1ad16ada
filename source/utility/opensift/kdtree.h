#pragma once

namespace Tessaro {

struct image_feature;

// A node of a kd-tree over feature descriptors. The tree refers into the
// caller's feature array, which it reorders when built.
struct kdtree_node
{
    int key_index;         // descriptor dimension of the split; −1 until chosen
    double key_value;      // split value
    int leaf;              // 1 for a leaf
    image_feature* features; // first of the node's features in the caller's array
    int count;
    kdtree_node* left;
    kdtree_node* right;
};

// A rectangle of pixels: x, y of its corner, width and height.
struct feature_rect
{
    int x;
    int y;
    int width;
    int height;
};

// Builds a tree over n features, reordering them in place; null when there
// are none. The array must outlive the tree.
kdtree_node* kdtree_build(image_feature* features, int n);
// Frees every node (not the features); null is allowed.
void kdtree_free(kdtree_node* root);

// Approximate k nearest neighbours, best bin first, visiting at most
// max_checks leaves. Returns the count found (0 to k) and a new array of
// pointers, nearest first, that the caller frees; −1 and a null array when the
// search fails. Every feature's scratch pointer is as before afterwards.
int kdtree_nearest(kdtree_node* root, image_feature* feature, int k, image_feature*** neighbours, int max_checks);

// As kdtree_nearest, keeping only features whose point (model point when
// use_model_point is set, image point otherwise) lies in the rectangle
// (x, y, width, height), edges included. Always gives a new array with room
// for k pointers.
int kdtree_nearest_in_rect(kdtree_node* root, image_feature* feature, int k, image_feature*** neighbours,
                           int max_checks, feature_rect rect, int use_model_point);

} // namespace Tessaro
