#pragma once
// What the commands of a document window mean in its kind of view; the window hands the
// commands it does not carry out itself to its command policy.

class HypertextView;

class CommandPolicy {
public:
    explicit CommandPolicy(HypertextView* view) : mView(view) {}
    CommandPolicy(const CommandPolicy&) = delete;
    CommandPolicy& operator=(const CommandPolicy&) = delete;
    virtual ~CommandPolicy() = default;

    HypertextView* GetView() const { return mView; }

private:
    HypertextView* mView; // not owned
};
