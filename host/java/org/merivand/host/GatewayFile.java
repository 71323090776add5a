package org.merivand.host;

import java.nio.charset.CharacterCodingException;
import java.nio.charset.CodingErrorAction;
import java.nio.charset.StandardCharsets;
import java.nio.ByteBuffer;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/**
 * A file of gateway addresses as --gateways gives it: a JSON object of service name to http(s)
 * address that names at least one service the SDK's requests go to. Checked before anything is
 * copied, so that a broken file never replaces the addresses a later run would read.
 */
final class GatewayFile {
    private GatewayFile() {}

    /** The services the SDK's requests go to (the packaged KorvathGateways.json names each). */
    static final List<String> SERVICES =
            List.of("newPush", "adtrack", "other", "adsaccount", "appfloor", "statistics", "remain");

    /** Why the bytes are no usable gateway file, in a few words; null when they are one. */
    static String whyNot(byte[] bytes) {
        String text;
        try {
            text = StandardCharsets.UTF_8.newDecoder().onMalformedInput(CodingErrorAction.REPORT)
                    .onUnmappableCharacter(CodingErrorAction.REPORT).decode(ByteBuffer.wrap(bytes)).toString();
        } catch (CharacterCodingException e) {
            return "it is not UTF-8 text";
        }
        Map<String, Object> object;
        try {
            Parser parser = new Parser(text);
            Object value = parser.document();
            if (!(value instanceof Map)) return "it is not a JSON object";
            @SuppressWarnings("unchecked")
            Map<String, Object> map = (Map<String, Object>) value;
            object = map;
        } catch (IllegalArgumentException e) {
            return "it is not JSON (" + e.getMessage() + ")";
        }
        for (String service : SERVICES) {
            Object address = object.get(service);
            if (address instanceof String && isWebAddress((String) address)) return null;
        }
        return "it names no known service with an http:// or https:// address (known: "
                + String.join(", ", SERVICES) + ")";
    }

    private static boolean isWebAddress(String address) {
        return address.startsWith("http://") || address.startsWith("https://");
    }

    /** Strict JSON, as the SDK reads it; nesting is bounded so that no input overflows the stack. */
    private static final class Parser {
        private static final int MAX_DEPTH = 64;
        private final String text;
        private int at;

        Parser(String text) {
            this.text = text;
        }

        Object document() {
            Object value = value(0);
            space();
            if (at < text.length()) throw fail("text after the value");
            return value;
        }

        private IllegalArgumentException fail(String why) {
            return new IllegalArgumentException(why + " at offset " + at);
        }

        private void space() {
            while (at < text.length() && " \t\r\n".indexOf(text.charAt(at)) >= 0) at++;
        }

        private Object value(int depth) {
            if (depth > MAX_DEPTH) throw fail("nested too deep");
            space();
            if (at >= text.length()) throw fail("a value is missing");
            char c = text.charAt(at);
            switch (c) {
                case '{': return object(depth);
                case '[': return array(depth);
                case '"': return string();
                case 't': return word("true", Boolean.TRUE);
                case 'f': return word("false", Boolean.FALSE);
                case 'n': return word("null", null);
                default:
                    if (c == '-' || (c >= '0' && c <= '9')) return number();
                    throw fail("unexpected '" + c + "'");
            }
        }

        private Object word(String word, Object value) {
            if (!text.startsWith(word, at)) throw fail("unexpected text");
            at += word.length();
            return value;
        }

        private Object number() {
            int start = at;
            if (text.charAt(at) == '-') at++;
            int digits = at;
            while (at < text.length() && Character.isDigit(text.charAt(at))) at++;
            if (at == digits) throw fail("a number without digits");
            if (at < text.length() && text.charAt(at) == '.') {
                int fraction = ++at;
                while (at < text.length() && Character.isDigit(text.charAt(at))) at++;
                if (at == fraction) throw fail("a number without its fraction");
            }
            if (at < text.length() && (text.charAt(at) == 'e' || text.charAt(at) == 'E')) {
                at++;
                if (at < text.length() && (text.charAt(at) == '+' || text.charAt(at) == '-')) at++;
                int exponent = at;
                while (at < text.length() && Character.isDigit(text.charAt(at))) at++;
                if (at == exponent) throw fail("a number without its exponent");
            }
            return text.substring(start, at);
        }

        private String string() {
            StringBuilder out = new StringBuilder();
            at++; // the opening quote
            while (true) {
                if (at >= text.length()) throw fail("an unterminated string");
                char c = text.charAt(at++);
                if (c == '"') return out.toString();
                if (c < 0x20) throw fail("a control character in a string");
                if (c != '\\') {
                    out.append(c);
                    continue;
                }
                if (at >= text.length()) throw fail("an unterminated string");
                char e = text.charAt(at++);
                int simple = "\"\\/bfnrt".indexOf(e);
                if (simple >= 0) {
                    out.append("\"\\/\b\f\n\r\t".charAt(simple));
                } else if (e == 'u' && at + 4 <= text.length()) {
                    try {
                        out.append((char) Integer.parseInt(text.substring(at, at + 4), 16));
                    } catch (NumberFormatException x) {
                        throw fail("a bad \\u escape");
                    }
                    at += 4;
                } else {
                    throw fail("a bad escape");
                }
            }
        }

        private Map<String, Object> object(int depth) {
            Map<String, Object> out = new LinkedHashMap<>();
            at++; // {
            space();
            if (at < text.length() && text.charAt(at) == '}') {
                at++;
                return out;
            }
            while (true) {
                space();
                if (at >= text.length() || text.charAt(at) != '"') throw fail("a member name is missing");
                String name = string();
                space();
                if (at >= text.length() || text.charAt(at) != ':') throw fail("':' is missing");
                at++;
                out.put(name, value(depth + 1));
                space();
                if (at >= text.length()) throw fail("'}' is missing");
                char c = text.charAt(at++);
                if (c == '}') return out;
                if (c != ',') throw fail("',' or '}' is missing");
            }
        }

        private Object array(int depth) {
            at++; // [
            space();
            if (at < text.length() && text.charAt(at) == ']') {
                at++;
                return List.of();
            }
            while (true) {
                value(depth + 1);
                space();
                if (at >= text.length()) throw fail("']' is missing");
                char c = text.charAt(at++);
                if (c == ']') return List.of();
                if (c != ',') throw fail("',' or ']' is missing");
            }
        }
    }
}
