/*
 * Describes the harness types to the engine's type registry and gives each harness a folder to
 * write in. Each Describe ties a field name, as text, to a member, which is how a reader can fill
 * the C++ object from a file. RegisterFuzzTypes must run before such a type is created or read.
 * ScratchFolder stands apart from the types: it makes a folder named after the process and removes
 * it at normal exit.
 */
#include "fuzz_types.h"

#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "engine/core/core_types.h"
#include "engine/core/scene/scene_object.h"
#include "engine/core/types/type_registry.h"

namespace fuzz {

void IFuzzStep::Describe(engine::TypeBuilder<IFuzzStep>& t) { t.Interface(); }

void FuzzWait::Describe(engine::TypeBuilder<FuzzWait>& t) {
    t.Implements<IFuzzStep>().Field<&FuzzWait::seconds>("seconds");
}

void FuzzPoint::Describe(engine::TypeBuilder<FuzzPoint>& t) {
    t.ValueType().Field<&FuzzPoint::x>("x").Field<&FuzzPoint::y>("y");
}

void FuzzRecord::Describe(engine::TypeBuilder<FuzzRecord>& t) {
    t.Field<&FuzzRecord::flag>("flag")
        .Field<&FuzzRecord::letter>("letter")
        .Field<&FuzzRecord::tiny>("tiny")
        .Field<&FuzzRecord::byte>("byte")
        .Field<&FuzzRecord::small>("small")
        .Field<&FuzzRecord::usmall>("usmall")
        .Field<&FuzzRecord::number>("number")
        .Field<&FuzzRecord::unumber>("unumber")
        .Field<&FuzzRecord::big>("big")
        .Field<&FuzzRecord::ubig>("ubig")
        .Field<&FuzzRecord::real>("real")
        .Field<&FuzzRecord::precise>("precise")
        .Field<&FuzzRecord::text>("text")
        .Field<&FuzzRecord::note>("note")
        .Field<&FuzzRecord::spot>("spot")
        .Field<&FuzzRecord::mood>("mood")
        .Field<&FuzzRecord::point>("point")
        .Field<&FuzzRecord::list>("list")
        .Field<&FuzzRecord::grid>("grid")
        .Field<&FuzzRecord::table>("table")
        .Field<&FuzzRecord::steps>("steps")
        .Field<&FuzzRecord::object>("object");
}

void FuzzAsset::Describe(engine::TypeBuilder<FuzzAsset>& t) {
    t.Base<engine::DataAsset>()
        .Field<&FuzzAsset::value>("value")
        .Field<&FuzzAsset::record>("record")
        .Field<&FuzzAsset::next>("next");
}

void FuzzComponent::Describe(engine::TypeBuilder<FuzzComponent>& t) {
    t.Base<engine::Component>()
        .Field<&FuzzComponent::record>("record")
        .Field<&FuzzComponent::partner>("partner")
        .Field<&FuzzComponent::follow>("follow")
        .Field<&FuzzComponent::config>("config")
        .Field<&FuzzComponent::targets>("targets");
}

// The work sits in the initializer of a local static, so it runs on the first call and later calls
// do nothing.
void RegisterFuzzTypes() {
    static const bool registered = [] {
        engine::RegisterCoreTypes();
        // The names and numbers repeat those of the FuzzMood declaration and must change with it.
        // The numbers have gaps: 1, 3 and 4 name no mood.
        engine::RegisterEnum<FuzzMood>({{"Calm", 0}, {"Angry", 2}, {"Sleepy", 5}}, "FuzzMood");
        engine::RegisterType<IFuzzStep>("IFuzzStep");
        engine::RegisterType<FuzzWait>("FuzzWait");
        engine::RegisterType<FuzzPoint>("FuzzPoint");
        engine::RegisterType<FuzzRecord>("FuzzRecord");
        engine::RegisterType<FuzzAsset>("FuzzAsset");
        engine::RegisterType<FuzzComponent>("FuzzComponent");
        return true;
    }();
    (void)registered;
}

// Meant for one call per process, since a second would replace the path that is removed at exit.
// With harness "content" and process 1234 the folder is kestrun-fuzz-content-1234, so runs side by
// side do not share files.
std::string ScratchFolder(const char* harness) {
    std::error_code error;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", error)
                                     ? std::filesystem::path("/dev/shm")
                                     : std::filesystem::temp_directory_path();
    // Removed when the process ends normally.
    static struct Scratch {
        std::filesystem::path folder;
        ~Scratch() {
            std::error_code ignored;
            // The path is still empty if finding or naming the folder threw before it was
            // assigned. The error code overload keeps a failed removal from throwing out of the
            // destructor.
            if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
        }
    } scratch;
    scratch.folder = base / ("kestrun-fuzz-" + std::string(harness) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch.folder, error);
    return scratch.folder.string();
}

} // namespace fuzz
