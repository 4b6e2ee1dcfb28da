#include "tarnvel/injection/injectable.h"

namespace Tarnvel {

MarkedMember::MarkedMember(Injectable& owner, const std::type_info& declaringClass, Kind memberKind,
                           Marking memberMarking)
    : declaredIn(declaringClass), kind(memberKind), marking(memberMarking) {
    MarkedMember** end = &owner.firstMember;
    while (*end) end = &(*end)->next;
    *end = this;
}

void Injectable::ServeMembers(Marker marker, const MappingSource& source) {
    using Kind = MarkedMember::Kind;
    for (const Kind sweep : {Kind::Field, Kind::Property, Kind::Method}) {
        for (MarkedMember* member = firstMember; member; member = member->next) {
            const bool isPostConstruct = member->kind == Kind::PostConstruct;
            if ((isPostConstruct ? Kind::Method : member->kind) != sweep) continue;
            if (member->marking.isPrivate && member->declaredIn != typeid(*this)) continue;
            if (isPostConstruct || member->marking.marker == marker) member->Serve(source);
        }
    }
}

}  // namespace Tarnvel
