#include "engine/animation/animation_transition.h"

namespace engine {

void ClipTransition::Describe(TypeBuilder<ClipTransition>& t) {
    t.Field<&ClipTransition::clip>("clip")
        .Field<&ClipTransition::fadeDuration>("fadeDuration")
        .Field<&ClipTransition::speed>("speed")
        .Field<&ClipTransition::fadeMode>("fadeMode");
}

void MixerChild::Describe(TypeBuilder<MixerChild>& t) {
    t.Field<&MixerChild::clip>("clip").Field<&MixerChild::threshold>("threshold");
}

void LinearMixerTransition::Describe(TypeBuilder<LinearMixerTransition>& t) {
    t.Field<&LinearMixerTransition::children>("children")
        .Field<&LinearMixerTransition::defaultParameter>("defaultParameter")
        .Field<&LinearMixerTransition::fadeDuration>("fadeDuration")
        .Field<&LinearMixerTransition::speed>("speed")
        .Field<&LinearMixerTransition::fadeMode>("fadeMode");
}

} // namespace engine
