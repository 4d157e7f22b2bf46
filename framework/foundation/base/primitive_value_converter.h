#pragma once
// The identity converter, for the places that take a converter of float,
// int or bool values and need none.

namespace kestrun {

template <class T>
class IPrimitiveValueConverter {
public:
    virtual ~IPrimitiveValueConverter() = default;
    virtual T FromValue(T value) const = 0;
};

class PrimitiveValueConverter final : public IPrimitiveValueConverter<float>,
                                      public IPrimitiveValueConverter<int>,
                                      public IPrimitiveValueConverter<bool> {
public:
    float FromValue(float value) const override { return value; }
    int FromValue(int value) const override { return value; }
    bool FromValue(bool value) const override { return value; }
};

} // namespace kestrun
