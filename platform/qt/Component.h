#pragma once
// Ownership as the class library has it: a component frees the components it owns when it is
// freed, the last created first. Free runs the component's own end step (a form's OnDestroy)
// before any destructor, while every member of the derived class is still there.

#include <memory>
#include <vector>

#include "platform/core/Object.h"

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const;

    // BeforeDestruction, then delete. Does nothing for nullptr.
    static void Free(TComponent* component);

protected:
    virtual void BeforeDestruction() {}
    // Frees every owned component, the last created first.
    void DestroyComponents();

private:
    void Remove(TComponent* component);

    TComponent* owner_;
    std::vector<TComponent*> components_;
};

// Frees through TComponent::Free, for components that a test or a caller holds itself.
struct FreeComponent {
    void operator()(TComponent* component) const { TComponent::Free(component); }
};
template <class T>
using TOwned = std::unique_ptr<T, FreeComponent>;

// Binds a member function as an event handler: Btn_OK->OnClick = Handler(this, &TFrm::Btn_OKClick).
template <class C, class... Args>
auto Handler(C* object, void (C::*method)(Args...))
{
    return [object, method](Args... args) { (object->*method)(std::forward<Args>(args)...); };
}
