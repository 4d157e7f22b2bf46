#pragma once
// The cross-promotion view as the cross-promotion operator drives it. The
// view itself (a persistent singleton placing the promotion on screen)
// belongs to the banner and cross-promotion layer, which registers itself:
//
//   CrossPromoView::Set(&view);
//
// Unset, creating, showing and hiding do nothing. The engine reset clears it.

namespace game {

class ICrossPromoView {
public:
    virtual ~ICrossPromoView() = default;
    virtual void CreateIfNotExists() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

class CrossPromoView {
public:
    static void Set(ICrossPromoView* view);
    static ICrossPromoView* Current() { return view_; }
    static void Reset() { view_ = nullptr; }

private:
    static inline ICrossPromoView* view_ = nullptr;
};

} // namespace game
