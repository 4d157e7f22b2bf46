#pragma once
// The variable and key templates, whose void forms are the untyped ones:
// IVariable<> is any variable, IVariable<float> a float variable.

namespace kestrun {

template <class T = void>
class IVariable;
template <class T = void>
class CustomVariable;
template <class T = void>
class IVariableKeyProvider;
template <class T = void>
class CustomVariableKey;
template <class T>
class VariableDelegateResult;
template <class T = void>
class ContributionHandler;
class IVariableBlackboard;
class VariablePseudo;

} // namespace kestrun
