#include "skin_call.h"

#include "skin_reader.h"

namespace dorvane::skin {

int ResultOf(ReadError error) {
    switch (error) {
        case ReadError::None:
            return SkinH_Attached;
        case ReadError::BadHeader:
            return SkinH_BadHeader;
        case ReadError::BadBodySize:
            return SkinH_BadBodySize;
        case ReadError::BadProperties:
        case ReadError::CorruptStream:
            return SkinH_BadStream;
        case ReadError::BadBody:
            return SkinH_BadBody;
        case ReadError::WrongPassword:
            return SkinH_WrongPassword;
    }
    return SkinH_Failed;
}

}  // namespace dorvane::skin
