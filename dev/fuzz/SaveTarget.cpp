// The save reader. An input is the name of a save file, a line break, and the file's bytes.

#include "drive/Driver.h"
#include "engine/io/SaveFile.h"
#include "engine/io/nrbf/Nrbf.h"
#include "fuzz/FuzzTarget.h"

namespace vireo::fuzz {
namespace {

/// Gives every container some items, so that a seed holds each type that its save can hold.
void Fill(Value value) {
    switch (value.type->kind) {
        case Type::String: value.As<std::string>() = "text"; return;
        case Type::Record: {
            const FieldList fields = value.Fields();
            for (int i = 0; i < fields.Count(); ++i) Fill(fields.At(i));
            return;
        }
        case Type::Map: return Fill(value.Entry(7));
        case Type::Optional: value.Resize(1); break;
        case Type::List:
        case Type::Queue: value.Resize(2); break;
        case Type::Array: break;
        default: return;
    }
    for (int i = 0; i < value.Count(); ++i) Fill(value.Item(i));
}

/// The save's record, with nothing left in it of the input before.
Value BlankRoot(const AnySaveFile& file) {
    const Value root = file.Root();
    root.type->kind == Type::Record ? root.CopyFrom({root.type->create().get(), root.type}) : root.Resize(0);
    return root;
}

class SaveTarget : public Target {
public:
    SaveTarget() { m_driver.LaunchBare(); }

    List<std::string> Seeds() override {
        List<std::string> seeds;
        for (const AnySaveFile* file : m_files) {
            const Value root = BlankRoot(*file);
            seeds.push_back(file->FileName() + "\n" + Nrbf::Write(root));
            Fill(root);
            seeds.push_back(file->FileName() + "\n" + Nrbf::Write(root));
        }
        return seeds;
    }

    /// What the game has accepted it will save again, and that file must load as the same record.
    bool Run(std::string_view input) override {
        const Labelled save(input);
        const auto file = std::ranges::find(m_files, save.label, &AnySaveFile::FileName);
        if (file == m_files.end()) return false;
        if (!Accepts([&] { Nrbf::Read(save.body, BlankRoot(**file), save.label); })) return false;

        const std::string written = Nrbf::Write((*file)->Root());
        Nrbf::Read(written, BlankRoot(**file), "the rewritten save");
        if (Nrbf::Write((*file)->Root()) != written) throw Error("{} changes when it is saved and loaded", save.label);
        return true;
    }

private:
    Driver m_driver;
    const List<const AnySaveFile*> m_files = AnySaveFile::All();
};

}  // namespace

std::unique_ptr<Target> MakeSaveTarget() {
    return std::make_unique<SaveTarget>();
}

}  // namespace vireo::fuzz
