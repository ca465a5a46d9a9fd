#!/usr/bin/python3
"""Reads a received message with Python's own MIME parser and prints it as one JSON object:
  {"from", "to", "subject", "date", "message_id", "mime_version", "content_type",
   "headers": [[name, value], ...], "text": the text/plain body,
   "attachments": [{"filename", "content_type", "base64", "size"}]}
Header values are decoded (MIME encoded words). Usage: mail_parts.py FILE.eml
"""

import base64
import email
import email.policy
import json
import sys


def main():
    with open(sys.argv[1], "rb") as f:
        msg = email.message_from_binary_file(f, policy=email.policy.default)
    out = {
        "from": str(msg["From"]), "to": str(msg["To"]), "subject": str(msg["Subject"]),
        "date": str(msg["Date"]), "message_id": str(msg["Message-ID"]),
        "mime_version": str(msg["MIME-Version"]), "content_type": msg.get_content_type(),
        "headers": [[k, str(v)] for k, v in msg.items()], "text": None, "attachments": [],
    }
    for part in msg.walk():
        if part.is_multipart():
            continue
        if part.get_content_disposition() == "attachment":
            data = part.get_payload(decode=True)
            out["attachments"].append({"filename": part.get_filename(), "content_type": part.get_content_type(),
                                       "base64": base64.b64encode(data).decode(), "size": len(data)})
        elif part.get_content_type() == "text/plain" and out["text"] is None:
            out["text"] = part.get_content()
    print(json.dumps(out))


if __name__ == "__main__":
    main()
