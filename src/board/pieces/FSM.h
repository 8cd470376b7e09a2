#pragma once

#include <vector>

#include "engine/base/Error.h"

namespace vireo {

template <class T>
class FSMManagerBase;

/// A state of a machine whose states are named by the enumeration `T`.
template <class T>
class FSMBase {
public:
    FSMBase(FSMManagerBase<T>& manager, T key) : manager(manager), m_key(key) {}
    FSMBase(const FSMBase&) = delete;
    virtual ~FSMBase() = default;

    T ClassState() const { return m_key; }
    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}

protected:
    FSMManagerBase<T>& manager;

private:
    T m_key;
};

/// A table of states and the current one. The states belong to whoever adds them, and live as long as the machine.
template <class T>
class FSMManagerBase {
public:
    /// Throws when its key is taken.
    void AddState(FSMBase<T>& fsmState) {
        if (Find(fsmState.ClassState())) throw Error("state {} added twice", static_cast<int>(fsmState.ClassState()));
        fsmDictionary.push_back(&fsmState);
    }
    void AddStates(std::initializer_list<FSMBase<T>*> states) {
        fsmDictionary.reserve(fsmDictionary.size() + states.size());
        for (FSMBase<T>* state : states) AddState(*state);
    }
    /// Throws when there is none.
    FSMBase<T>* GetState(T state) const {
        if (FSMBase<T>* found = Find(state)) return found;
        throw Error("there is no state {}", static_cast<int>(state));
    }
    void DeleteState(T state) { std::erase(fsmDictionary, Find(state)); }

    FSMBase<T>* CurrentState() const { return m_current; }
    /// `state` may be null or the current one, and its `OnEnter` may change the state again.
    void SetCurrentState(FSMBase<T>* state) {
        if (m_current) m_current->OnExit();
        m_current = state;
        if (state) state->OnEnter();
    }
    void SwitchTo(T state) { SetCurrentState(GetState(state)); }
    void Update() {
        if (m_current) m_current->OnUpdate();
    }

private:
    FSMBase<T>* Find(T key) const {
        for (FSMBase<T>* state : fsmDictionary) {
            if (state->ClassState() == key) return state;
        }
        return nullptr;
    }

    std::vector<FSMBase<T>*> fsmDictionary;
    FSMBase<T>* m_current = nullptr;
};

}  // namespace vireo
