/*
 * Passes the console's boxed reads and writes straight to the shared variable through two plain
 * function pointers. None of the three is tested for null, so all must be valid.
 */
#include "framework/variables/core/console_option.h"

#include <utility>

#include "framework/variables/core/variable.h"

namespace kestrun {

VariableConsoleOption::VariableConsoleOption(std::shared_ptr<IVariable<void>> variable, Reader read, Writer write)
    : variable_(std::move(variable)), read_(read), write_(write) {}

engine::Boxed VariableConsoleOption::GetBoxed() const { return read_(*variable_); }

void VariableConsoleOption::SetBoxed(const engine::Boxed& value) { write_(*variable_, value); }

} // namespace kestrun
