#pragma once
// Registration of the switch-configured fields: the legacy variable
// fields, the numeric field, the effect and asset relation fields.

namespace kestrun {

void RegisterLegacyFieldTypes();

} // namespace kestrun
