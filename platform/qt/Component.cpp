/*
 * Keeps the owner's list and the owned component's back pointer in step: the constructor enters a
 * component in the list, and its destructor takes it out.
 */
#include "platform/qt/Component.h"

#include <algorithm>

TComponent::TComponent(TComponent* owner) : owner_(owner)
{
    if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent()
{
    DestroyComponents();
    if (owner_) owner_->Remove(this);
}

TComponent* TComponent::Components(int index) const
{
    if (index < 0 || index >= ComponentCount()) return nullptr;
    return components_[static_cast<size_t>(index)];
}

void TComponent::Free(TComponent* component)
{
    if (!component) return;
    component->BeforeDestruction();
    delete component;
}

void TComponent::DestroyComponents()
{
    // Each component leaves the list and loses its owner before it is freed, so its destructor
    // does not call Remove on the list being emptied.
    while (!components_.empty()) {
        TComponent* last = components_.back();
        components_.pop_back();
        last->owner_ = nullptr;
        Free(last);
    }
}

void TComponent::Remove(TComponent* component)
{
    components_.erase(std::remove(components_.begin(), components_.end(), component),
                      components_.end());
}
